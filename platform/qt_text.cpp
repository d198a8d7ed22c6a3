// QString <-> Windows-1251 through our own codec.
#include "platform/qt_text.h"

#include "platform/cp1251.h"

namespace emu {

// ToQ and FromQ pass Windows-1251 text through UTF-8, and FromQ turns characters the encoding
// lacks into '?'. Utf8ToQ and QToUtf8 skip the codec.
QString ToQ(const std::string& cp1251) { return QString::fromStdString(Cp1251ToUtf8(cp1251)); }

std::string FromQ(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

QString Utf8ToQ(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string QToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace emu
