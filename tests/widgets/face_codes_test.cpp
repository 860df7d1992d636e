/*
 * Checks both directions of the #NN face codes: StringFaceManage turns typed text into Markup
 * runs, and shown() writes those runs back as text so that a picture can be compared by its index
 * in GifList.
 */
#include "tests/support/testing.h"
#include "widgets/face_codes.h"

namespace velbor {
namespace {

/// What shows, with each face as its number in brackets.
QString shown(const Markup& markup) {
    QString text;
    for (const auto& run : markup.runs())
        text += run.picture.isEmpty() ? run.text : "[" + str(ViewFaceUICom::GifList().indexOf(run.picture)) + "]";
    return text;
}

TEST(FaceCodes, BecomePicturesWhereTheyStood) {
    const StringFaceManage scanner{ViewFaceUICom::GifList()};
    // A code takes exactly two digits and counts from 01, so #123 gives index 11 and leaves the 3,
    // while #00 and #35 name no face and stay as typed. The cases holding a # gain a trailing
    // space.
    const std::pair<QString, QString> cases[] = {{"hi", "hi"}, {"hi #05 you", "hi [4] you "},
        {"#01#02#03", "[0][1] [2] "}, {"#123", "[11]3 "}, {"#5", "#5 "}, {"#-1", "#-1 "},
        {"#00 a #34 #35 #03", "#00 a [33] #35 [2] "}, {"a<b #01>", "a<b [0]> "}, {"&lt;&#60;", "&lt;&#60; "}};
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(shown(scanner.GetCurrentString(typed, "#01:")), "#01:" + expected);
}

TEST(FaceCodes, AreNotFoundInTagsEntitiesOrLiterals) {
    const StringFaceManage scanner{ViewFaceUICom::GifList()};
    const Markup line = scanner.GetCurrentString(
        Markup::trusted("<font color='#01ff51'>&#33;#02go</font>") + StringFaceManage::literal("#03"));
    EXPECT_EQ(shown(line), "![1]go#03 ");
    EXPECT_EQ(line.runs().at(2).colour, 0x01FF51u);
}

TEST(FaceCodes, StandForThePicturesOfAnInputLine) {
    const StringFaceManage scanner{ViewFaceUICom::GifList()};
    // The mark for "other" vanishes because that picture is no face, and faceArray[9] becomes #10
    // since codes count from 1.
    EXPECT_EQ(
        scanner.withCodes({"\uFFFCx\uFFFC\uFFFCy", {scanner.faceArray[0], "other", scanner.faceArray[9]}}), "#01x#10y");
}

} // namespace
} // namespace velbor
