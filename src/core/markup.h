#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace velbor {

/// A stretch of marked-up text in one format. What is unset follows the label's style.
struct TextRun {
    QString text{};
    std::optional<std::uint32_t> colour{};
    std::optional<int> size{};
    bool bold = false;
    bool underlined = false;
    /// What follows "event:" in the link that the run lies in.
    std::optional<QString> link{};
    /// The `align` of the paragraph that the run lies in.
    QString align{};
    /// When set, the run is this one inline picture.
    QString picture{};
};

/// Formatted text. Whatever goes in as a string is plain and shows as typed; only `trusted` reads tags.
///
///     Markup{name}.coloured(0x00ff51).linked("@@@" + name) + ": " + line
///
/// It knows `font` (color, size in pixels), `b`, `u`, `br`, `p` and `a` with an "event:" address, and keeps blanks,
/// tabs and line feeds. It never loads or opens anything that its source names.
class Markup {
public:
    Markup() = default;
    Markup(const QString& plainText);
    Markup(const char* plainText) : Markup(QString{plainText}) {}

    /// Takes the tags in the text as they stand: for our own texts, and for those that the server writes as markup.
    static Markup trusted(const QString& source);
    /// One of our own pictures, taking the room of a character.
    static Markup picture(const QString& path);

    [[nodiscard]] Markup coloured(std::uint32_t rgb) const;
    [[nodiscard]] Markup sized(int pixels) const;
    [[nodiscard]] Markup bold() const;
    [[nodiscard]] Markup underlined() const;
    /// Makes it a link that reports `event` when tapped.
    [[nodiscard]] Markup linked(const QString& event) const;

    Markup& operator+=(const Markup& more);
    friend Markup operator+(Markup first, const Markup& second) { return first += second; }
    bool operator==(const Markup&) const = default;

    bool isEmpty() const { return tagged.isEmpty(); }
    const QString& source() const { return tagged; }
    std::vector<TextRun> runs() const;
    /// What the player reads; a picture is U+FFFC.
    QString plainText() const;

private:
    Markup within(const QString& tag, const QString& attributes = {}) const;

    QString tagged;
    /// One for each U+FFFC of the source, so that no text can name a picture.
    QStringList pictures;
};

} // namespace velbor
