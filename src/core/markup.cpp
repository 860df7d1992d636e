/*
 * Stores formatted text as a tagged string and parses it into runs on demand. The Markup methods
 * escape plain text and wrap it in tags; Reader walks the string, keeps the current format and a
 * stack of open tags, and stamps that format on each piece of text. Pictures travel in a separate
 * list, matched by order to the marks in the string.
 */
#include "core/markup.h"

#include "core/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace velbor {
namespace {

constexpr QChar pictureMark = QChar::ObjectReplacementCharacter;
constexpr int largestSize = 127;

// A stray mark would use up a picture and shift all later ones, so it becomes U+FFFD.
QString withoutPictureMarks(QString text) {
    return text.replace(pictureMark, QChar::ReplacementCharacter);
}

/// The text that an entity such as "lt" or "#x41" stands for; empty when it is unknown.
QString entityText(QStringView name) {
    static const std::pair<QStringView, char16_t> named[] = {
        {u"lt", u'<'}, {u"gt", u'>'}, {u"amp", u'&'}, {u"quot", u'"'}, {u"apos", u'\''}, {u"nbsp", u' '}};
    for (const auto& [known, character] : named)
        if (name == known)
            return QChar{character};
    if (!name.startsWith(u'#'))
        return {};
    // "#x41" gives 0x41, an "A". An unreadable number gives 0, which counts as unknown.
    const char32_t code = name.startsWith(u"#x") ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    return code && code <= QChar::LastValidCodePoint ? withoutPictureMarks(QString::fromUcs4(&code, 1)) : QString{};
}

QString unescaped(QStringView text) {
    constexpr int longestEntity = 10;
    QString result;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // The search covers ten characters, "&" and ";" included, so a lone "&" never pairs with a
        // distant ";".
        const qsizetype length = text[at] == u'&' ? text.mid(at, longestEntity).indexOf(u';') : -1;
        const QString entity = length > 0 ? entityText(text.mid(at + 1, length - 1)) : QString{};
        if (entity.isEmpty()) {
            // An "&" that starts no known entity stays as typed.
            result += text[at];
        } else {
            result += entity;
            // Moves to the ";", which the loop then steps over. The result is not scanned again,
            // so "&amp;lt;" ends as "&lt;".
            at += length;
        }
    }
    return result;
}

/// Turns source into runs. It forgives everything: unknown tags are dropped, and unclosed ones last to the end.
class Reader {
public:
    explicit Reader(QStringList pictures) : pictures(std::move(pictures)) {}

    std::vector<TextRun> read(QStringView source) {
        while (!source.isEmpty()) {
            const qsizetype open = source.indexOf(u'<');
            const qsizetype close = open < 0 ? -1 : source.indexOf(u'>', open);
            // A "<" that no ">" follows is plain text, with all that comes after it.
            if (close < 0) {
                readText(source);
                break;
            }
            readText(source.left(open));
            readTag(source.mid(open + 1, close - open - 1).trimmed().toString());
            source = source.mid(close + 1);
        }
        // Moves the runs out, so a Reader serves for one read.
        return std::move(runs);
    }

private:
    struct OpenTag {
        QString name;
        TextRun outerFormat;
    };

    void readText(QStringView text) {
        // Marks are split off before entities are decoded, and each takes the next picture in the
        // list.
        for (qsizetype mark; (mark = text.indexOf(pictureMark)) >= 0; text = text.mid(mark + 1)) {
            addRun(unescaped(text.left(mark)));
            addRun(pictureMark, pictures.value(nextPicture++));
        }
        addRun(unescaped(text).replace("\r\n", "\n").replace(u'\r', u'\n'));
    }

    void addRun(const QString& text, const QString& picture = {}) {
        if (text.isEmpty())
            return;
        // A paragraph's line feed waits until something follows, so "<p>a</p><p>b</p>" gives "a",
        // "\n", "b" and no feed at the end. The flag must be cleared before addRun() calls itself,
        // or the calls would not end.
        if (std::exchange(paragraphEnded, false))
            addRun("\n");
        runs.push_back(format);
        runs.back().text = text;
        runs.back().picture = picture;
    }

    void readTag(const QString& tag) {
        static const QRegularExpression namePattern{R"(^(/?)\s*(\w+))"};
        const auto match = namePattern.match(tag);
        const QString name = match.captured(2).toLower();
        if (name == "br")
            addRun("\n");
        else if (match.capturedLength(1))
            closeTag(name);
        else
            openTag(name, tag);
    }

    void openTag(const QString& name, const QString& tag) {
        constexpr std::size_t deepestNesting = 64;
        // A tag opened at this depth changes nothing and is not stacked.
        if (openTags.size() == deepestNesting)
            return;
        // The format is saved before the tag alters it, for closeTag() to restore.
        openTags.push_back({name, format});
        format.bold |= name == "b";
        format.underlined |= name == "u";
        // Text before the paragraph that already ends in a line feed gets no second one.
        if (name == "p" && !runs.empty() && !runs.back().text.endsWith(u'\n'))
            paragraphEnded = true;

        static const QRegularExpression attribute{R"re(\b(\w++)\s*+=\s*+(?:"([^"]*+)"|'([^']*+)'|(\S++)))re"};
        // The value lies in group 2, 3 or 4, depending on its quotes, and the last captured index
        // finds it. Entities are decoded only now, so a "&quot;" cannot end the value early.
        for (const auto& match : attribute.globalMatch(tag))
            apply(name + "." + match.captured(1).toLower(), unescaped(match.capturedView(match.lastCapturedIndex())));
    }

    // The key joins tag and attribute, so a "color" counts in "font" alone. A size of 200 becomes
    // 127, and "event:a:b" gives the link "a:b".
    void apply(const QString& attribute, QString value) {
        if (attribute == "font.color")
            format.colour = value.remove(u'#').toUInt(nullptr, 16) & 0xFFFFFF;
        else if (attribute == "font.size" && toInt(value) > 0)
            format.size = std::min(toInt(value), largestSize);
        else if (attribute == "a.href" && value.startsWith("event:"))
            format.link = value.section(u':', 1);
        else if (attribute == "p.align")
            format.align = value.toLower();
    }

    void closeTag(const QString& name) {
        // Searches from the innermost tag outwards; a closing tag without a partner is ignored.
        const auto found = std::ranges::find(openTags.rbegin(), openTags.rend(), name, &OpenTag::name);
        if (found == openTags.rend())
            return;
        format = found->outerFormat;
        // Tags left open inside go too: after "<font><b>x</font>" the text is no longer bold. The
        // base of a reverse iterator lies one past its element, hence the step back.
        openTags.erase(std::prev(found.base()), openTags.end());
        paragraphEnded |= name == "p";
    }

    QStringList pictures;
    qsizetype nextPicture = 0;
    TextRun format;
    std::vector<OpenTag> openTags;
    bool paragraphEnded = false;
    std::vector<TextRun> runs;
};

} // namespace

// "a<b" is stored as "a&lt;b" and reads back as typed.
Markup::Markup(const QString& plainText) : tagged(withoutPictureMarks(plainText.toHtmlEscaped())) {}

Markup Markup::trusted(const QString& source) {
    Markup result;
    result.tagged = withoutPictureMarks(source);
    return result;
}

Markup Markup::picture(const QString& path) {
    Markup result;
    result.tagged = pictureMark;
    result.pictures = QStringList{path};
    return result;
}

// The new tag goes outside, so an earlier setting wins: coloured red, then blue, text stays red.
Markup Markup::within(const QString& tag, const QString& attributes) const {
    Markup result = *this;
    result.tagged = "<" + tag + attributes + ">" + tagged + "</" + tag + ">";
    return result;
}

Markup Markup::coloured(std::uint32_t rgb) const {
    // Padded to six digits: 0xff becomes "#0000ff".
    return within("font", QString{" color=\"#%1\""}.arg(rgb & 0xFFFFFF, 6, 16, QChar{u'0'}));
}

Markup Markup::sized(int pixels) const {
    return within("font", " size=\"" + str(pixels) + "\"");
}

Markup Markup::bold() const {
    return within("b");
}

Markup Markup::underlined() const {
    return within("u");
}

Markup Markup::linked(const QString& event) const {
    // Escaping the event keeps a quote or ">" in it from ending the attribute or the tag.
    return within("a", " href=\"event:" + Markup{event}.tagged + "\"");
}

Markup& Markup::operator+=(const Markup& more) {
    tagged += more.tagged;
    // Both parts must grow in the same order, or marks and pictures would no longer match.
    pictures += more.pictures;
    return *this;
}

// Parses the source anew on each call.
std::vector<TextRun> Markup::runs() const {
    return Reader{pictures}.read(tagged);
}

QString Markup::plainText() const {
    QString text;
    for (const auto& run : runs())
        text += run.text;
    return text;
}

} // namespace velbor
