/*
 * Checks that a name from the wire is cut to 64 UTF-16 units without splitting a character.
 */
#include "data/wire_name.h"

#include "tests/support/testing.h"

namespace velbor {
namespace {

TEST(WireName, KeepsEveryNameThatAPlayerCanTakeAndCutsOnlyBetweenCharacters) {
    // One character, but two units: after 62 others it just fits, after 63 it is dropped whole,
    // and an x behind it does not move up.
    const QString face = QString::fromUcs4(U"\U0001F600");
    const QString sixtyThree(63, u'长');
    struct Case {
        QString sent;
        QString kept;
    };
    for (const auto& [sent, kept] : std::vector<Case>{{"周青山", "周青山"}, {QString(64, u'长'), QString(64, u'长')},
             {sixtyThree + "a", sixtyThree + "a"}, {QString(62, u'长') + face, QString(62, u'长') + face},
             {QString(65, u'长'), QString(64, u'长')}, {sixtyThree + face, sixtyThree},
             {sixtyThree + face + "x", sixtyThree}}) {
        SCOPED_TRACE(sent.toStdString());
        EXPECT_EQ(wireName(Value{sent}), kept);
    }
    EXPECT_EQ(wireName(Value{12345}), "12345");
    EXPECT_EQ(wireName(Value{}), "");
}

} // namespace
} // namespace velbor
