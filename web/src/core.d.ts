// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core module's interface (web/bindings.cpp), as the page uses it.
declare module '@core/core.mjs' {
  export interface Painter {
    rect(x1: number, y1: number, x2: number, y2: number, pen: number, penWidth: number, brush: number): void;
    fill(x1: number, y1: number, x2: number, y2: number, brush: number): void;
    line(x1: number, y1: number, x2: number, y2: number, pen: number, penWidth: number): void;
    text(x: number, y: number, text: string, size: number, bold: boolean, color: number): void;
    clippedText(x1: number, y1: number, x2: number, y2: number, x: number, y: number, text: string,
      size: number, bold: boolean, color: number): void;
    textWidth(text: string, size: number, bold: boolean): number;
    textHeight(size: number, bold: boolean): number;
  }
  export interface TestRow { initial: string; expected: string; obtained: string; passed: boolean }
  export interface TestReport { task: string; rows: TestRow[]; passed: number }
  export interface Refusal { row: number; column: number; message: string; cells: string[][] }
  // What both sessions have: the program file, the run's start and end, task testing.
  export interface FileSession {
    open(bytes: Uint8Array, name: string): boolean;
    bytes(): Uint8Array;
    setFileName(name: string): void;
    fileName(): string;
    modified(): boolean;
    markSaved(): void;
    markUnsaved(): void;
    // What a screen reader is told of the picture: the tape or word, the state or rule, the step.
    spoken(): string;
    isEmpty(): boolean;
    running(): boolean;
    leave(): void;
    test(task: Uint8Array, taskName: string, seed: string | number | null): string | null;
    lastTest(): TestReport;
    testCount(): number;
    // A results row (1..testCount) taken to the emulator: its word in, with the
    // hint the status shows; or the word input's refusal, nothing changed.
    loadTestRow(row: number): { kind: 'none' | 'loaded' | 'refused'; message: string };
    testRowAt(y: number, height: number): number;  // 0 for no test row
    clearHint(): void;
    hint(): string;  // the loaded row's hint, '' when none

    setNotes(lines: string[]): string | null;  // the refusal, or null when stored
    delete(): void;
  }
  export interface TuringSession extends FileSession {
    newProgram(symbols: string): string | null;
    setAlphabet(symbols: string): string | null;
    setWord(word: string): string | null;
    notes(): string[];
    symbols(): string;
    symbolCount(): number;
    initialWord(): string;
    editorCells(): string[][];
    acceptEditor(cells: string[][]): Refusal | null;
    moveStates(cells: string[][], symbolCount: number, row: number, insert: boolean): string[][];
    removeEmptyRows(): void;
    begin(): TuringTextName | null;  // the refusal's name, or null when execution began
    step(visibleRows: number): { scrolled: boolean; ended: boolean };
    ended(): boolean;
    endKind(): 'halted' | 'off-tape' | 'step-limit';
    // An ended run's message, and the status line's step total when it shows one.
    ending(): { message: TuringTextName; total: string | null };
    stepCount(): number;
    stepBack(visibleRows: number): 'not-running' | 'left' | 'stepped' | 'scrolled';
    restoreWord(): boolean;
    statusLine(): string;
    tapeClick(cell: number): boolean;
    programScroll(delta: number, visibleRows: number): boolean;
    programClick(y: number, height: number, visibleRows: number): boolean;
    alphabetMismatch(taskSymbols: string): string | null;
    topRow(): number;
    programBounds(screenW: number, screenH: number, windowWidth: number, hasNotes: boolean): { left: number; width: number };
    drawAlphabet(p: Painter, width: number, height: number, screenW: number, screenH: number): void;
    drawTape(p: Painter, width: number, height: number, screenW: number, screenH: number, prepare: boolean): void;
    drawProgram(p: Painter, width: number, height: number, screenW: number, screenH: number, rows: number,
      highlight: boolean): void;
    drawResults(p: Painter, width: number, height: number, fontSize: number, upTo: number, selected: number): void;
  }
  export interface Bounds { left: number; top: number; width: number; height: number }
  export interface MarkovSession extends FileSession {
    report(): Uint8Array;
    newProgram(): void;
    setWord(word: string): { error: string | null; text: string };
    notes(): string[];
    initialWord(): string;
    currentWord(): string;
    log(): string;
    editorCells(): string[][];
    acceptEditor(cells: string[][]): Refusal | null;
    editorKey(cells: string[][], key: number, row: number, column: number): string[][];
    editorKeyUp(cells: string[][], row: number, column: number): string[][];
    begin(stepMode: boolean): MarkovTextName | null;
    busy(): boolean;
    continueAsRun(): void;
    findFirst(visibleRows: number): boolean;
    step(visibleRows: number): boolean;
    runFind(visibleRows: number): boolean;
    runApply(): void;
    runEnded(): boolean;
    // null while the run goes on or when the user stopped it.
    end(): { kind: 'terminal' | 'no-rule' | 'step-limit' | 'too-long'; message: MarkovTextName;
      totalInTitle: boolean } | null;
    stepCount(): number;
    currentRule(): number;
    stepBack(visibleRows: number): 'nothing' | 'left' | 'rows' | 'list';
    restoreWord(): boolean;
    toggleSequence(): boolean;
    showsSequence(): boolean;
    sequenceItem(): CommonTextName;
    title(screenW: number, screenH: number): { text: string; fontSize: number; bold: boolean };
    rulesClick(y: number, height: number, rows: number): boolean;
    topRow(): number;
    rulesLayout(screenW: number, screenH: number, memoHasLines: boolean): Bounds & { rows: number };
    wordLayout(screenW: number, screenH: number): Bounds & { captionLeft: number };
    drawRules(p: Painter, width: number, height: number, screenW: number, screenH: number, memoHasLines: boolean,
      highlight: boolean): void;
    drawWord(p: Painter, width: number, height: number, screenW: number, screenH: number): void;
    drawResults(p: Painter, width: number, height: number, screenW: number, screenH: number, upTo: number,
      selected: number): void;
  }
  export type RunResult = { word: string; steps: number; end: string } | { error: string };
  // The core's texts by table and name (common/texts.h, turing/texts.h,
  // markov/texts.h); each table's names are listed here so a misspelt one
  // does not compile.
  // common/texts.h
  export type CommonTextName =
    | 'MenuFile'
    | 'MenuNew'
    | 'MenuOpen'
    | 'MarkovMenuOpen'
    | 'MenuSave'
    | 'MenuSaveAs'
    | 'MenuReport'
    | 'MenuShareLink'
    | 'MenuExit'
    | 'MarkovMenuExit'
    | 'MenuEdit'
    | 'MenuAlphabet'
    | 'MenuWord'
    | 'MenuProgram'
    | 'MenuNotes'
    | 'MenuRemoveEmptyRows'
    | 'MenuRun'
    | 'MenuRunProgram'
    | 'MenuStep'
    | 'MenuStepBack'
    | 'MenuStop'
    | 'MarkovMenuStop'
    | 'MenuShowSequence'
    | 'MenuShowWordOnly'
    | 'MenuRestoreWord'
    | 'MenuDiagram'
    | 'MenuTesting'
    | 'MenuChooseTask'
    | 'MarkovMenuChooseTask'
    | 'MenuTest'
    | 'MenuBackToProgram'
    | 'MarkovMenuBackToProgram'
    | 'MenuHelp'
    | 'MenuLanguage'
    | 'ToolEditWord'
    | 'ToolEditProgram'
    | 'ToolRun'
    | 'ToolStep'
    | 'ToolRestoreWord'
    | 'Accept'
    | 'Cancel'
    | 'NotesLabel'
    | 'TotalSteps'
    | 'StopQuestion'
    | 'StepBackHint'
    | 'WriteFailedPrefix'
    | 'MarkovWriteFailedPrefix'
    | 'NotSavedQuestion'
    | 'BadFileName'
    | 'NoSavingReference'
    | 'FileDamaged'
    | 'FileUnreadable'
    | 'ReplaceFileQuestion'
    | 'OpenFileTitle'
    | 'SaveFileTitle'
    | 'TextFileFilter'
    | 'OverwriteTitle'
    | 'OverwriteFileExists'
    | 'OverwriteReplace'
    | 'OverwriteAppend'
    | 'OverwriteCancel'
    | 'NoProgramToTest'
    | 'ChooseTaskTitle'
    | 'EditorTitle'
    | 'EditorProgramLabel'
    | 'EditorCancel'
    | 'EditorAbortQuestion'
    | 'BoxWarning'
    | 'BoxError'
    | 'BoxInformation'
    | 'BoxConfirmation'
    | 'ButtonOk'
    | 'ButtonYes'
    | 'ButtonNo'
    | 'ButtonCancel'
    | 'StartTitle'
    | 'StartEmulator'
    | 'StartOfTuringMachines'
    | 'StartOfMarkovAlgorithms'
    | 'StartTuring'
    | 'StartMarkov'
    | 'StartExamples'
    | 'ShareLinkCopied'
    | 'ShareLinkShown'
    | 'ResultsTitle'
    | 'ResultsNumber'
    | 'ResultsInitialWord'
    | 'ResultsExpected'
    | 'ResultsObtained'
    | 'ResultsVerdict'
    | 'ResultsPassed'
    | 'ResultsFailed'
    | 'ToolsTitle'
    | 'ToolsTask'
    | 'ToolsModel'
    | 'ToolsMutants'
    | 'ToolsLength'
    | 'ToolsBudget'
    | 'ToolsBundledTask'
    | 'ToolsCancel'
    | 'ToolsCancelled'
    | 'ToolsChooseFiles'
    | 'ToolsChooseFolder'
    | 'ToolsChooseTask'
    | 'ToolsClass'
    | 'ToolsClassCount'
    | 'ToolsColumnFirst'
    | 'ToolsColumnGroup'
    | 'ToolsColumnKind'
    | 'ToolsColumnMistakes'
    | 'ToolsColumnScore'
    | 'ToolsColumnSecond'
    | 'ToolsColumnStructure'
    | 'ToolsColumnTotal'
    | 'ToolsCompare'
    | 'ToolsDownloadCsv'
    | 'ToolsDropHere'
    | 'ToolsFailed'
    | 'ToolsGrade'
    | 'ToolsGradeTitle'
    | 'ToolsKindIdentical'
    | 'ToolsKindRenumbered'
    | 'ToolsKindSimilar'
    | 'ToolsLintTitle'
    | 'ToolsMutantsMismatch'
    | 'ToolsMutantsTitle'
    | 'ToolsNoPairs'
    | 'ToolsPassed'
    | 'ToolsSeed'
    | 'ToolsSimilar'
    | 'ToolsSimilarTitle'
    | 'ToolsTaskTitle'
    | 'ToolsTestColumn'
    | 'ToolsThreshold'
    | 'ToolsWorking'
    | 'ToolsColumnLine'
    | 'ToolsColumnInitialWord2'
    | 'ToolsColumnExpected2'
    | 'ToolsColumnCode'
    | 'ToolsColumnWhere'
    | 'ToolsColumnFinding'
    | 'ToolsNoFindings'
    | 'ToolsMutantsTotal'
    | 'ToolsMutantsKilled'
    | 'ToolsMutantsEquivalent'
    | 'ToolsMutantsSurvived'
    | 'ToolsMutantsUndecided'
    | 'ToolsMutantsTooMany'
    | 'ToolsAdditionsTitle'
    | 'ToolsColumnTestLine'
    | 'ToolsColumnKills'
    | 'ToolsSurvivorsTitle'
    | 'ToolsColumnChange'
    | 'ToolsChangeEmptied'
    | 'ToolsChangeDeleted'
    | 'ToolsChangeSwapped'
    | 'ToolsChangeTerminal'
    | 'ToolsChangeOrdinary'
    | 'ToolsChangeLeft'
    | 'ToolsChangeRight'
    | 'ToolsTooManyLines';
  // turing/texts.h
  export type TuringTextName =
    | 'Caption'
    | 'AlphabetLabel'
    | 'TapeLabel'
    | 'TapeTooLong'
    | 'OffTape'
    | 'StepLimit'
    | 'Finished'
    | 'RestoreTapeHint'
    | 'NoEditingAlphabetReference'
    | 'NoEditingReference'
    | 'AlphabetQuestion'
    | 'NoChoosingReference'
    | 'NoTestingReference'
    | 'AlphabetMismatchTask'
    | 'AlphabetMismatchProgram'
    | 'AlphabetMismatchEnd'
    | 'FileFilter'
    | 'EditorNotesHeader'
    | 'DiagramCaption'
    | 'DiagramNotBuilt'
    | 'StatusStep'
    | 'StatusTitle'
    | 'DiagramZoomIn'
    | 'DiagramZoomOut'
    | 'DiagramClose'
    | 'DiagramLoading'
    | 'DiagramDownloads';
  // markov/texts.h
  export type MarkovTextName =
    | 'CaptionCreated'
    | 'Caption'
    | 'CaptionFiles'
    | 'WordLabel'
    | 'HintEditWord'
    | 'HintEditProgram'
    | 'FileFilter'
    | 'WordTooLong'
    | 'EndTerminal'
    | 'EndNoRule'
    | 'EndStepLimit'
    | 'EndTooLong'
    | 'NoEditReference'
    | 'NoTestReference';
  // One text of a language's catalogue: its table and name ("Common.MenuFile"),
  // the Russian text it translates and the translation.
  export interface CatalogueText { key: string; source: string; text: string }
  // The three tables.
  export interface CoreTexts {
    common: Record<CommonTextName, string>;
    turing: Record<TuringTextName, string>;
    markov: Record<MarkovTextName, string>;
  }

  // The state diagram of a Turing session's program (web/diagram_bindings.cpp).
  export interface DiagramHighlight { state: number; from: number; to: number; column: number }
  export interface DiagramBox { left: number; top: number; right: number; bottom: number }
  export interface StateDiagram {
    dot(): string;
    place(json: string): string | null;  // the reason the layout is refused, or null
    width(scale: number): number;
    height(scale: number): number;
    fontSize(p: Painter, scale: number): number;
    draw(p: Painter, width: number, height: number, highlight: DiagramHighlight, scale: number, fontSize: number,
      originX: number, originY: number): void;
    nodeAt(scale: number, x: number, y: number): (DiagramBox & { state: number; comment: string }) | null;
    nodeBounds(state: number, scale: number): DiagramBox | null;
    delete(): void;
  }

  export interface Core {
    StateDiagram: new (session: TuringSession) => StateDiagram;
    diagramHighlight(session: TuringSession): DiagramHighlight;
    // The checker's diagram command's DOT text of a program file.
    diagramDot(bytes: Uint8Array, name: string): { out: string; err: string; status: number };
    // A language's catalogue (false when it is there already), the switch
    // to a language (false, nothing changed, for one with no catalogue), and
    // the language now ("ru" until switched).
    addCatalogue(language: string, texts: CatalogueText[]): boolean;
    setLanguage(language: string): boolean;
    language(): string;
    texts(): CoreTexts;
    // The emulator's menus: each menu's title and its items, a command and its caption each.
    menus(emulator: 'turing' | 'markov'): { title: string; items: [string, string][] }[];
    // The page's names of the commands a mode ('idle', 'exec', 'input', 'results') enables.
    enabledCommands(emulator: 'turing' | 'markov', mode: string): string[];
    endsRowHint(command: string): boolean;

    // Whether the mode turns tool button 1..5 on.
    toolButtonOn(emulator: 'turing' | 'markov', mode: string, button: number): boolean;
    TuringSession: new () => TuringSession;
    MarkovSession: new () => MarkovSession;
    checkMarkovRun(bytes: Uint8Array, word: string | null): RunResult;
    checkMarkovTest(program: Uint8Array, task: Uint8Array, taskName: string, seed: string | number): TestReport | { error: string };
    markovTaskText(bytes: Uint8Array): string;
    markovEditorHelp(): string[];
    markovMetrics(screenW: number, screenH: number): {
      fontSize: number; titleFontSize: number; windowWidth: number; memoHeight: number; sequenceHeight: number;
    };
    checkRun(bytes: Uint8Array, word: string | null): RunResult;
    checkTest(program: Uint8Array, task: Uint8Array, taskName: string, seed: string | number): TestReport | { error: string };
    taskText(bytes: Uint8Array): string;
    isReferenceExample(name: string): boolean;
    help(mode: number): { caption: string; lines: string[]; editor: string[] };
    metrics(screenW: number, screenH: number): {
      cellWidth: number; fontSize: number; visibleCells: number; rows: number; rowsWithNotes: number;
    };
  }
  const createCore: () => Promise<Core>;
  export default createCore;
}
