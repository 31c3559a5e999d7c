#pragma once
// Small helpers shared by the parts of the XLSX reader: attribute access,
// colours, and the error that ends a read.
#include "sheet/model/color.h"
#include <QString>
#include <QXmlStreamReader>
#include <optional>

namespace sheet::xlsx {

// Thrown inside the reader on damage; readXlsx turns it into its error text.
struct ReadError {
    QString message;
};

[[noreturn]] void fail(const QString& message);
// Runs `read`, putting the part's name before an error that lacks it.
template <typename F>
auto withPartName(const QString& part, F&& read)
{
    try {
        return read();
    } catch (ReadError& e) {
        if (!e.message.startsWith(part))
            e.message = part + QStringLiteral(": ") + e.message;
        throw;
    }
}
// Ends the read when the stream stopped on broken XML.
void checkXml(const QXmlStreamReader& r, const QString& part);

// Attribute access. Hot loops fetch an element's attributes once and use
// the QXmlStreamAttributes forms (each QXmlStreamReader::attributes() call
// builds a new list).
QStringView attr(const QXmlStreamAttributes& a, QLatin1StringView name);
bool hasAttr(const QXmlStreamAttributes& a, QLatin1StringView name);
int intAttr(const QXmlStreamAttributes& a, QLatin1StringView name, int fallback);
double doubleAttr(const QXmlStreamAttributes& a, QLatin1StringView name, double fallback);
// OOXML booleans: "1"/"true" and "0"/"false"; `fallback` when absent.
bool boolAttr(const QXmlStreamAttributes& a, QLatin1StringView name, bool fallback);
// An index attribute that must be in [0, count).
int indexAttr(const QXmlStreamAttributes& a, QLatin1StringView name, int count, const QString& what);

// The same on the reader's current element. The returned view of attr()
// stays valid until the reader moves on.
QStringView attr(const QXmlStreamReader& r, QLatin1StringView name);
bool hasAttr(const QXmlStreamReader& r, QLatin1StringView name);
int intAttr(const QXmlStreamReader& r, QLatin1StringView name, int fallback);
double doubleAttr(const QXmlStreamReader& r, QLatin1StringView name, double fallback);
bool boolAttr(const QXmlStreamReader& r, QLatin1StringView name, bool fallback);
int indexAttr(const QXmlStreamReader& r, QLatin1StringView name, int count, const QString& what);

// A SpreadsheetML colour element (rgb, theme with tint, indexed, auto).
Color readColor(const QXmlStreamReader& r);

// Undoes the _xHHHH_ escapes of SpreadsheetML strings.
QString unescapeXString(const QString& s);

// The text of the current element and its descendants (runs of rich text).
QString readAllText(QXmlStreamReader& r);

} // namespace sheet::xlsx
