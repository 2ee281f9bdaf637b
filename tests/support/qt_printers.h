#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// A failing expectation on a Qt text prints the text itself, not its bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (qsizetype k = 0; k < texts.size(); ++k) {
    if (k > 0) *out << ", ";
    PrintTo(texts[k], out);
  }
  *out << '}';
}
QT_END_NAMESPACE
