/*
 * Writes and reads the document JSON. Writing builds the bytes by hand: documentToJson walks every
 * position of both tables, appendRecord puts the number and then each member in kMembers order,
 * appendField picks the JSON form from the value's alternative, and appendString encodes UTF-16
 * itself so that a lone surrogate survives as an escape. Reading parses with QJsonDocument, starts
 * from a fresh Document, and readTable fills each table record by record through valueOf. The
 * first problem stops the read and becomes one line from fieldError. kMembers ties member names to
 * columns for writing, reading and fieldMember alike.
 */
#include "documentjson/DocumentJson.h"

#include "model/AsciiText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <array>
#include <cmath>

namespace OstrelMacroTextMessageUtility {

namespace {

// One JSON member name and the column its value fills.
struct Member
{
    const char *name;
    Column column;
};

// Its order is the order in which members are written; "number" is not listed, since it is the
// record's own and is handled apart.
constexpr std::array<Member, 8> kMembers {{
    {"label", Column::Label},
    {"ctrl", Column::Ctrl},
    {"alt", Column::Alt},
    {"shift", Column::Shift},
    {"gui", Column::Gui},
    {"numLock", Column::NumLock},
    {"key", Column::Key},
    {"content", Column::Content},
}};

// Standard UTF-8: one byte below 0x80, two below 0x800, three below 0x10000, four above; U+00E9
// gives 0xC3 0xA9. appendString escapes lone surrogates, so they never reach this function.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void appendEscapedUnit(QByteArray &out, char16_t unit)
{
    out += "\\u";
    appendHexDigits(out, unit, 4, HexCase::Lower);
}

// JSON string of UTF-16 text. A lone surrogate (a record may hold one) stays exact as \uXXXX.
void appendString(QByteArray &out, const std::u16string &text)
{
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        // A high surrogate followed by a low one is one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, four UTF-8 bytes. The pair takes two units, hence the
        // extra ++i.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (high || low || c < 0x20) {
            switch (c) {
            case u'\n':
                out += "\\n";
                break;
            case u'\r':
                out += "\\r";
                break;
            case u'\t':
                out += "\\t";
                break;
            default:
                appendEscapedUnit(out, c);
            }
        } else if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else {
            // Everything else, non-ASCII included, goes out as UTF-8 without escaping.
            appendUtf8(out, c);
        }
    }
    out += '"';
}

void appendField(QByteArray &out, const FieldValue &value)
{
    // The value's alternative chooses the JSON type. Any other alternative, the unset value,
    // becomes null, which valueOf reads back as FieldValue().
    if (const auto *text = std::get_if<std::u16string>(&value))
        appendString(out, *text);
    else if (const auto *flag = std::get_if<bool>(&value))
        out += *flag ? "true" : "false";
    else if (const auto *key = std::get_if<KeyCode>(&value))
        out += QByteArray::number(key->code);
    else
        out += "null";
}

void appendRecord(QByteArray &out, const RecordTable &table, int position)
{
    // The number is taken from the record itself; reading accepts only position + 1 in this
    // member.
    out += "{\"number\": " + QByteArray::number(table.record(position).number);
    for (const Member &member : kMembers) {
        out += ", \"";
        out += member.name;
        out += "\": ";
        appendField(out, *table.field(position, int(member.column)));
    }
    out += '}';
}

// For example, Macros, position 2, field "key" gives: macros record 3, field "key": followed by
// the problem. The position is shown 1-based.
QString fieldError(TableId table, int position, const char *field, const QString &problem)
{
    return QStringLiteral("%1 record %2, field \"%3\": %4")
        .arg(QLatin1StringView(tableMember(table)))
        .arg(position + 1)
        .arg(QLatin1StringView(field), problem);
}

// The field value that a JSON member holds, or an error text for a value of the wrong kind.
std::optional<FieldValue> valueOf(const QJsonValue &json, Column column, QString &problem)
{
    // A missing member and a null one both mean unset, so a script may leave out any field.
    if (json.isNull() || json.isUndefined())
        return FieldValue();
    // A text column takes only a string; its length is checked later, by setField.
    if (isTextColumn(column)) {
        if (!json.isString()) {
            problem = QStringLiteral("expected a string or null");
            return std::nullopt;
        }
        return FieldValue(json.toString().toStdU16String());
    }
    if (column == Column::Key) {
        // Qt holds every JSON number as a double, so the floor test checks for a whole number, and
        // the default of -1 makes a non-number fail the range test as well. 65 is accepted; 65.5,
        // 256 and "65" are refused.
        const double number = json.toDouble(-1);
        if (!json.isDouble() || number != std::floor(number) || number < 0 || number > 255) {
            problem = QStringLiteral("expected a whole number from 0 to 255 or null");
            return std::nullopt;
        }
        return FieldValue(KeyCode {std::uint8_t(number)});
    }
    // Any other column takes only a boolean.
    if (!json.isBool()) {
        problem = QStringLiteral("expected true, false or null");
        return std::nullopt;
    }
    return FieldValue(json.toBool());
}

bool readTable(const QJsonObject &root, TableId id, Document &document, QString &error)
{
    // A missing table leaves that table as the fresh document has it, so a file may hold only one
    // of the two.
    const QJsonValue tableValue = root.value(QLatin1StringView(tableMember(id)));
    if (tableValue.isUndefined())
        return true;
    if (!tableValue.isArray()) {
        error = QStringLiteral("%1: expected an array of records")
                    .arg(QLatin1StringView(tableMember(id)));
        return false;
    }
    const QJsonArray records = tableValue.toArray();
    // Over kRecordCount is refused; with fewer records, the later positions keep the fresh
    // document's values.
    if (records.size() > kRecordCount) {
        error = QStringLiteral("%1: %2 records, at most %3 allowed")
                    .arg(QLatin1StringView(tableMember(id)))
                    .arg(records.size())
                    .arg(kRecordCount);
        return false;
    }
    RecordTable &table = document.table(id);
    for (int position = 0; position < int(records.size()); ++position) {
        const QJsonValue recordValue = records.at(position);
        // A null record is skipped, and that position stays as the fresh document has it.
        if (recordValue.isNull())
            continue;
        if (!recordValue.isObject()) {
            error = QStringLiteral("%1 record %2: expected an object or null")
                        .arg(QLatin1StringView(tableMember(id)))
                        .arg(position + 1);
            return false;
        }
        const QJsonObject record = recordValue.toObject();
        // A script that numbers its records must not have them written elsewhere: a given
        // number is the record's position, and anything else is refused.
        const QJsonValue number = record.value(QLatin1StringView("number"));
        // Absent or null passes; otherwise the member must be a JSON number equal to position + 1,
        // so the third record may carry 3 but not "3" or 4.
        if (!number.isNull() && !number.isUndefined()
            && !(number.isDouble() && number.toDouble() == position + 1)) {
            error = fieldError(
                id, position, "number",
                QStringLiteral("expected %1 (the record's position in the array) or null")
                    .arg(position + 1));
            return false;
        }
        // Only the names in kMembers are looked up, so other members of a record are ignored.
        for (const Member &member : kMembers) {
            QString problem;
            const auto value
                = valueOf(record.value(QLatin1StringView(member.name)), member.column, problem);
            if (!value) {
                error = fieldError(id, position, member.name, problem);
                return false;
            }
            // Of setField's statuses, only TooLong stops the read; the message gives the column's
            // limit.
            const SetStatus status = table.setField(position, int(member.column), *value);
            if (status == SetStatus::TooLong) {
                error = fieldError(id, position, member.name,
                                   QStringLiteral("longer than %1 UTF-16 code units")
                                       .arg(textLimit(member.column)));
                return false;
            }
        }
    }
    return true;
}

} // namespace

// A linear search; a column not in kMembers, such as Number, gets "number".
const char *fieldMember(Column column)
{
    for (const Member &member : kMembers) {
        if (member.column == column)
            return member.name;
    }
    return "number";
}

const char *tableMember(TableId id)
{
    // Any id other than Macros maps to "textMessages".
    return id == TableId::Macros ? "macros" : "textMessages";
}

std::optional<TableId> tableOfMember(QStringView name)
{
    // An exact, case-sensitive match against both table names.
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        if (name == QLatin1StringView(tableMember(id)))
            return id;
    }
    return std::nullopt;
}

QByteArray documentToJson(const Document &document)
{
    // Every one of the kRecordCount positions in both tables is written, with unset fields as
    // null, macros first. Each record starts a line indented by two spaces, and each array closes
    // on a line of its own.
    QByteArray out = "{";
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        out += id == TableId::Macros ? "\"" : ",\n\"";
        out += tableMember(id);
        out += "\": [";
        for (int position = 0; position < kRecordCount; ++position) {
            out += position == 0 ? "\n  " : ",\n  ";
            appendRecord(out, document.table(id), position);
        }
        out += "\n]";
    }
    out += "}\n";
    return out;
}

bool documentFromJson(const QByteArray &json, Document &document, QString &error)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    // The offset is QJsonParseError's position in the bytes, given so that the user can find the
    // fault.
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("not valid JSON at offset %1: %2")
                    .arg(parseError.offset)
                    .arg(parseError.errorString());
        return false;
    }
    // A top-level array or scalar is refused before the document is touched.
    if (!parsed.isObject()) {
        error = QStringLiteral("the document must be a JSON object");
        return false;
    }
    // The document is reset only once the bytes parse as an object; a later refusal inside
    // readTable returns with the tables partly filled.
    document = Document();
    const QJsonObject root = parsed.object();
    // Macros are read before textMessages, and && stops at the first failure, so error names the
    // first problem found.
    return readTable(root, TableId::Macros, document, error)
        && readTable(root, TableId::TextMessages, document, error);
}

} // namespace OstrelMacroTextMessageUtility
