/*
 * Writes the messages that reach the client to a file, and reads samples back for replay. A
 * recorded line holds the id, the shape and the shortened JSON, parted by tabs. The reader takes
 * all that follows the first tab as JSON, so its own file holds no shape column.
 */
#include "tests/support/reply_samples.h"

#include "core/text.h"
#include "net/connection.h"

#include <QCoreApplication>
#include <QFile>

namespace velbor {
namespace {

constexpr int longestList = 12;
constexpr qsizetype longestSample = 4000;

/// The members' names and types, with every list and table standing for its first entry.
QString shapeOf(const Value& value, int depth = 2) {
    if (!value.isArray() && !value.isObject())
        return value.isText() ? "t" : "n";
    // {"list":[{"a":1}],"type":3} gives "{list:[{}],type:3,}": the row lies at depth 0, where
    // fields are no longer listed, and a type is kept by value.
    QString shape;
    for (const auto& [key, member] : depth > 0 ? value.members() : std::vector<Value::Member>{}) {
        if (isInteger(key))
            return "[" + shapeOf(member, depth - 1) + "]";
        shape += key + ":" + (key == "type" ? member.toString() : shapeOf(member, depth - 1)) + ",";
    }
    return "{" + shape.simplified() + "}";
}

/// Lists of rows are cut short; a row keeps all its fields.
Value shortened(const Value& value) {
    Value result = value.isArray() ? Value::array() : value.isObject() ? Value::object() : value;
    for (const auto& [key, member] : value.members()) {
        // The entry that comes next decides: after 12 entries, one with a size above zero ends the
        // list, while entries of size zero go on being copied.
        if (isInteger(key) && member.size() > 0 && result.size() >= longestList)
            break;
        value.isArray() ? result.append(shortened(member)) : result.set(key, shortened(member));
    }
    return result;
}

} // namespace

void recordRepliesIfAsked(const Owner& owner) {
    const QString path = qEnvironmentVariable("VELBOR_RECORD");
    if (path.isEmpty())
        return;
    GNetIns::get().gm_socket.set_msg_callback(owner, [path](int id, const Value& content) {
        // The size limit applies to the shortened sample, but the shape is taken from the full
        // content.
        const QByteArray sample = shortened(content).toJson();
        if (QFile file{path}; sample.size() <= longestSample && file.open(QIODevice::Append))
            file.write(QByteArray::number(id) + '\t' + shapeOf(content).toUtf8() + '\t' + sample + '\n');
    });
}

std::vector<ReplySample> recordedReplies() {
    std::vector<ReplySample> samples;
    QFile file{QCoreApplication::applicationDirPath() + "/replies.tsv"};
    file.open(QIODevice::ReadOnly);
    for (const QByteArray& line : file.readAll().split('\n'))
        if (const auto content = Value::parse(line.mid(line.indexOf('\t') + 1).toStdString()))
            samples.push_back({line.left(line.indexOf('\t')).toInt(), *content});
    return samples;
}

} // namespace velbor
