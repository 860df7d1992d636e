#include "core/text.h"
#include "platform/device.h"
#include "platform/files.h"
#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "stage/picture_source.h"
#include "stage/rich_text.h"
#include "stage/shapes.h"
#include "stage/shared_pixmaps.h"
#include "tests/support/clean_start.h"
#include "tests/support/stage_rig.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QThreadPool>
#include <QUrl>

#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace velbor {
namespace {

/// So many boxes within a node, each a picture of its own of some 100 by 100 stage pixels, under the size that is
/// packed out of sight.
std::vector<Box*> boxesOfTheirOwn(Node& within, int count) {
    std::vector<Box*> boxes;
    for (int index = 0; index < count; ++index)
        boxes.push_back(&within.add<Box>(
            "box" + str(index), {.at = {4.0 * (index % 200), 0}, .size = {100, 100 + index / 8.0}, .fill = 0xFF0000}));
    return boxes;
}

TEST(MemoryBounds, SharedPixmapsKeepWhatNodesHoldAndTheRestWithinARoomThatGrowsWithTheScreen) {
    EXPECT_EQ(Drawn::sharedRoom(2), 4 * Drawn::sharedRoom(1));
    StageRig rig{{2500, 1300}};
    const qsizetype room = Drawn::sharedRoom(2);
    // Shown before all the rest and never asked for again, as a figure that holds its pose.
    auto& still = Stage::get().content().add<Box>("still", {.at = {0, 500}, .size = {100, 140}, .fill = 0x00FF00});
    rig.screenshot();
    // 300 pictures of some 180 KB on this screen: nearly three times the room.
    auto& screen = Stage::get().content().add<Node>("screen", {.size = {Stage::width, Stage::height}});
    const std::vector<Box*> boxes = boxesOfTheirOwn(screen, 300);
    rig.screenshot();
    ASSERT_LT(boxes.back()->bakedPixmap().width() * boxes.back()->bakedPixmap().height() * 4, Drawn::largePicture);

    // What shows is kept, though it is more than the room: letting it go would free nothing, and another node
    // showing the same picture, as a figure taking the pose that another holds, would bake a copy of its own.
    EXPECT_GT(Drawn::sharedHeld(), room);
    EXPECT_EQ(Drawn::sharedHeldAlone(), 0);
    auto& twin = Stage::get().content().add<Box>("twin", {.at = {0, 300}, .size = {100, 100}, .fill = 0xFF0000});
    rig.screenshot();
    EXPECT_EQ(twin.bakedPixmap().cacheKey(), boxes.front()->bakedPixmap().cacheKey()) << "the first baked is shared";

    // What no node holds any more keeps within the room, the least recently shown going first.
    const qint64 lastShown = boxes.back()->bakedPixmap().cacheKey();
    const qint64 firstShown = boxes[1]->bakedPixmap().cacheKey();
    screen.hide();
    rig.frame();
    EXPECT_LE(Drawn::sharedHeldAlone(), room);
    EXPECT_GT(Drawn::sharedHeldAlone(), room / 2);
    // Held until now, it was shown more recently than any of those: they go before it.
    const qint64 stillShown = still.bakedPixmap().cacheKey();
    still.hide();
    rig.frame();
    EXPECT_LE(Drawn::sharedHeldAlone(), room);
    still.show();
    rig.screenshot();
    EXPECT_EQ(still.bakedPixmap().cacheKey(), stillShown) << "shown until it hid, it is kept";
    screen.show();
    rig.screenshot();
    EXPECT_EQ(boxes.back()->bakedPixmap().cacheKey(), lastShown) << "kept, and shown again without a bake";
    EXPECT_NE(boxes[1]->bakedPixmap().cacheKey(), firstShown) << "let go, and baked again";
    EXPECT_EQ(twin.bakedPixmap().cacheKey(), boxes.front()->bakedPixmap().cacheKey()) << "a node held it throughout";
}

TEST(MemoryBounds, OfThePicturesThatNoNodeHoldsOneWhoseMirrorIsKeptGoesFirst) {
    // Four pictures of 400 bytes, the least recently shown first: a lone one, a pose facing left and right, and
    // another lone one that a node holds.
    enum Key : std::size_t { old = 1, left, right, held };
    SharedPixmaps shared;
    const auto keep = [&shared](std::size_t key, std::size_t twin) {
        QPixmap pixmap{10, 10};
        pixmap.fill(Qt::red);
        shared.insert(key, {pixmap, {}, {}}, twin);
    };
    keep(old, 0);
    keep(left, right);
    keep(right, left);
    keep(held, 0);
    const Drawn::Baked holding = *shared.find(held);
    // Asked for in the order in which they were shown, they keep that order.
    const auto kept = [&shared] {
        std::vector<std::size_t> keys;
        for (const std::size_t key : {old, left, right, held})
            if (shared.find(key))
                keys.push_back(key);
        return keys;
    };

    // One of the pose's two goes, though the lone one was shown before it: it is made again from its mirror.
    shared.keepWithin(1000);
    EXPECT_EQ(kept(), (std::vector<std::size_t>{old, right, held}));
    EXPECT_EQ(shared.heldAlone(), 800);
    // With no mirror left to make it from, the other is kept as long as any that was shown before it.
    shared.keepWithin(500);
    EXPECT_EQ(kept(), (std::vector<std::size_t>{right, held}));
    shared.keepWithin(0);
    EXPECT_EQ(kept(), std::vector<std::size_t>{held}) << "what a node holds stays";
    EXPECT_EQ(shared.held(), holding.bytes());
}

TEST(MemoryBounds, WhatAScreenThatThenStandsStillLetGoOfKeepsWithinTheRoom) {
    StageRig rig{{2500, 1300}};
    const qsizetype room = Drawn::sharedRoom(2);
    auto& screen = Stage::get().content().add<Node>("screen", {.size = {Stage::width, Stage::height}});
    const std::vector<Box*> boxes = boxesOfTheirOwn(screen, 300);
    rig.screenshot();
    // Every picture drawn anew in one frame, as a list filled with other rows, lets go of nearly three rooms' worth;
    // then nothing changes and no frame is painted.
    for (Box* box : boxes)
        box->setFill(0x0000FF);
    rig.screenshot();
    ASSERT_GT(Drawn::sharedHeld(), 2 * room);
    rig.wait(1s);
    EXPECT_LE(Drawn::sharedHeldAlone(), room);
}

ClipFile::Shared manyDrawings(int count, int points);
QByteArray redPicture(int points);
QRgb centreOf(const ClipFile& file, const QString& part);

TEST(MemoryBounds, TheRoomsThatFillAsOnePlaysTogetherLeaveTheRestOfTheLineToTheGame) {
    // What fills as one plays and stays full: the pixmaps that nodes share, the pictures packed out of sight, and the
    // pictures and the clips' drawings read. Together they came to 52 MB at 2400 by 1080, where the whole game is to
    // stay under 140 MB, and the libraries, the window's picture, the fonts, the ground and what shows take some 80.
    StageRig rig{{2400, 1080}};
    // Each room given far more than it may hold: pictures of their own that no node holds any more, as those of a
    // closed screen, pictures read and drawings read.
    auto& screen = Stage::get().content().add<Node>("screen", {.size = {Stage::width, Stage::height}});
    boxesOfTheirOwn(screen, 300);
    for (int index = 0; index < 30; ++index) {
        const QString path = "images/memory/red" + str(index) + ".svg";
        Files::get().substitute(path, redPicture(2000 + index));
        Stage::get().content().add<Picture>(
            "red" + str(index), {.at = {40.0 * index, 600}, .size = {40, 40}, .source = path});
    }
    rig.screenshot();
    screen.hide();
    rig.frame();
    const auto drawings = manyDrawings(80, 5000);
    for (int part = 0; part < 80; ++part)
        centreOf(*drawings, "p" + str(part));
    const double density = Drawn::screenDensity();
    ASSERT_DOUBLE_EQ(density, 1080.0 / 650);
    EXPECT_GT(Drawn::sharedHeldAlone(), Drawn::sharedRoom(density) / 2) << "each room is full";
    EXPECT_GT(PictureSource::readHeld(), PictureSource::readRoom(density) / 2);
    EXPECT_GT(ClipFile::drawingsHeld(), ClipFile::drawingsRoom / 2);
    // The pictures packed out of sight fill as screens close; their room counts whole.
    EXPECT_LE(
        Drawn::sharedHeldAlone() + PictureSource::readHeld() + ClipFile::drawingsHeld() + Drawn::packedRoom(density),
        37'000'000);
    EXPECT_LE(
        Drawn::sharedRoom(1) + Drawn::packedRoom(1) + PictureSource::readRoom(1) + ClipFile::drawingsRoom, 19'000'000)
        << "1250 by 650";
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
/// What the allocator holds resident beyond the blocks in use, in bytes.
qsizetype allocatorSlack() {
    QFile statm{"/proc/self/statm"};
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const struct mallinfo2 held = mallinfo2();
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) -
           static_cast<qsizetype>(held.uordblks + held.hblkhd);
}

TEST(MemoryBounds, PicturesMadeByTheScreenfulHandBackWhatWasLetGoBetweenThoseKept) {
    StageRig rig;
    handLargeBlocksBackAtOnce();
    // Blocks freed beneath one that is kept, as a crowd's poses and their scratch between the pictures that stay.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int index = 0; index < 200; ++index) {
        blocks.emplace_back(new char[100'000]);
        std::fill_n(blocks.back().get(), 100'000, static_cast<char>(index));
    }
    const auto kept = std::make_unique<char[]>(1000);
    blocks.clear();
    const qsizetype before = allocatorSlack();
    ASSERT_GT(before, 15'000'000) << "what was let go stays with the allocator";

    // A screen's worth of new pictures, each of its own size.
    for (int index = 0; index < 20; ++index)
        Stage::get().content().add<Box>("box" + str(index), {.at = {0, 0}, .size = {625, 650.0 - index}});
    rig.screenshot();
    rig.wait(10ms);
    EXPECT_LT(allocatorSlack(), before - 15'000'000);
}
#endif

/// A clip file of so many drawings, each a path of so many points.
ClipFile::Shared manyDrawings(int count, int points) {
    QString parts;
    for (int part = 0; part < count; ++part) {
        QString path = "M 0 0";
        for (int point = 0; point < points; ++point)
            path += QString{" L %1 %2"}.arg(200 + point % 97).arg(point % 89 + part % 7);
        parts += QString{"%1\"p%2\": \"<rect width='100' height='100' fill='#ff0000'/><path d='%3 Z'/>\""}
                     .arg(part ? "," : "")
                     .arg(part)
                     .arg(path);
    }
    return ClipFile::parse(("{\"parts\": {" + parts + "}, \"clips\": {\"c\": {\"layers\": []}}}").toUtf8());
}

QRgb centreOf(const ClipFile& file, const QString& part) {
    QImage image{100, 100, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    file.drawPart(painter, part);
    painter.end();
    return image.pixel(40, 40);
}

TEST(MemoryBounds, DrawingsReadKeepWithinTheirRoomAndAreReadAgainWhenDrawn) {
    StageRig rig;
    // 80 drawings of about a megabyte held each: three times the room.
    const auto file = manyDrawings(80, 5000);
    const QRectF firstBounds = file->partBounds("p0");
    for (int part = 0; part < 80; ++part)
        EXPECT_EQ(centreOf(*file, "p" + str(part)), 0xFFFF0000);
    EXPECT_LE(ClipFile::drawingsHeld(), ClipFile::drawingsRoom);
    EXPECT_GT(ClipFile::drawingsHeld(), ClipFile::drawingsRoom / 2);
    EXPECT_LT(file->drawingsRead(), 80);

    // The first, let go, keeps its bounds, and is drawn as before.
    EXPECT_EQ(file->partBounds("p0"), firstBounds);
    EXPECT_EQ(centreOf(*file, "p0"), 0xFFFF0000);
    EXPECT_LE(ClipFile::drawingsHeld(), ClipFile::drawingsRoom);

    // A file that goes lets go of all its drawings.
    qsizetype withOther = 0;
    {
        const auto other = manyDrawings(2, 100);
        centreOf(*other, "p1");
        EXPECT_EQ(other->drawingsRead(), 1);
        withOther = ClipFile::drawingsHeld();
    }
    EXPECT_LT(ClipFile::drawingsHeld(), withOther);
}

TEST(MemoryBounds, AClipFileKeepsItsDrawingsTextPackedAndDrawsThemAsBefore) {
    StageRig rig;
    const auto file = manyDrawings(40, 5000);
    ASSERT_TRUE(file);
    // The drawings' text is some 1.8 MB, of which packing keeps about three fifths: these paths are digits that seldom
    // repeat, where the game's drawings pack to between a fifth and a third (below). It is packed in the frames after
    // the file is read, a little in each, and a drawing read before draws from the text as it stands.
    const qsizetype drawingsText = 40 * 5000 * 9;
    EXPECT_FALSE(file->isPacked());
    const qsizetype unpacked = file->textHeld();
    EXPECT_GT(unpacked, drawingsText * 9 / 10);
    EXPECT_LT(unpacked, drawingsText * 12 / 10);
    EXPECT_EQ(centreOf(*file, "p20"), 0xFFFF0000);
    // A file let go while it is packed takes the rest of its packing with it.
    std::weak_ptr<const ClipFile> gone = manyDrawings(40, 5000);
    EXPECT_TRUE(gone.expired());
    // Files read at once share the turn: one read later waits until those before it are packed.
    const auto later = manyDrawings(40, 5000);
    const qsizetype laterUnpacked = later->textHeld();
    rig.wait(17ms);
    EXPECT_FALSE(file->isPacked()) << "all packed in one turn";
    EXPECT_LT(file->textHeld(), unpacked - ClipFile::packedInATurn / 4);
    EXPECT_GT(file->textHeld(), unpacked - ClipFile::packedInATurn * 2) << "more than a turn's worth";
    EXPECT_EQ(later->textHeld(), laterUnpacked) << "packed in the same turn";
    rig.wait(1s);
    EXPECT_TRUE(file->isPacked());
    EXPECT_TRUE(later->isPacked());
    EXPECT_LT(later->textHeld(), drawingsText * 2 / 3);
    EXPECT_GT(file->textHeld(), 0);
    EXPECT_LT(file->textHeld(), drawingsText * 2 / 3);
    EXPECT_EQ(file->classNames(), QStringList{"c"});
    EXPECT_TRUE(file->findClass("c"));
    for (const QString part : {"p0", "p20", "p39"}) {
        EXPECT_EQ(centreOf(*file, part), 0xFFFF0000) << part.toStdString();
        EXPECT_EQ(file->partBounds(part), QRectF(0, 0, 296, 100)) << part.toStdString();
    }
    // One the file lacks is drawn as nothing, and is a content fault.
    allowContentFaults();
    EXPECT_EQ(centreOf(*file, "p40"), 0u);
    EXPECT_TRUE(file->partBounds("p40").isEmpty());
    EXPECT_TRUE(tracedLines().join('\n').contains("p40 is missing"));

    // A figure that the game ships keeps less than a third of its drawings' text, and draws from it as from the text
    // as it stood: the same file read twice, one drawn before its packing, the other after.
    const QByteArray shipped = Files::get().read("assets/player/CityNpc1.clip").value_or("");
    const auto asRead = ClipFile::parse(shipped);
    const auto packed = ClipFile::parse(shipped);
    ASSERT_TRUE(asRead && packed);
    const qsizetype shippedText = packed->textHeld();
    const auto look = [](const ClipFile& figure, const QString& part) {
        const QRect box = figure.partBounds(part).toAlignedRect();
        QImage image{box.size(), QImage::Format_ARGB32_Premultiplied};
        image.fill(Qt::transparent);
        QPainter painter{&image};
        painter.translate(-box.topLeft());
        figure.drawPart(painter, part);
        return image;
    };
    const QImage before = look(*asRead, "p0");
    ASSERT_FALSE(asRead->isPacked());
    rig.wait(1s);
    ASSERT_TRUE(packed->isPacked());
    EXPECT_LT(packed->textHeld(), shippedText / 3);
    EXPECT_GT(before.width() * before.height(), 100);
    EXPECT_EQ(look(*packed, "p0"), before);
}

TEST(MemoryBounds, ADrawingLargerThanATurnIsPackedInOneAndThenTheClockSleeps) {
    StageRig rig;
    // One drawing of some 180 KB, and behind it a file let go of before its turn.
    const auto file = manyDrawings(1, 20000);
    ASSERT_GT(file->textHeld(), ClipFile::packedInATurn);
    EXPECT_EQ(centreOf(*file, "p0"), 0xFFFF0000);
    const std::weak_ptr<const ClipFile> gone = manyDrawings(1, 100);
    EXPECT_TRUE(gone.expired());
    rig.wait(17ms);
    EXPECT_TRUE(file->isPacked()) << "a drawing is packed whole";
    EXPECT_FALSE(Clock::get().nextDue()) << "no turn is due with nothing to pack";
    const std::int64_t wakeUps = Clock::get().wakeUps();
    rig.wait(1s);
    EXPECT_EQ(Clock::get().wakeUps(), wakeUps);
    EXPECT_EQ(centreOf(*file, "p0"), 0xFFFF0000);
}

/// The image that a document shows for an inline picture.
QImage inlineImage(const QTextDocument& document, const QString& path) {
    return document.resource(QTextDocument::ImageResource, QUrl{path}).value<QImage>();
}

TEST(MemoryBounds, LinesThatShowTheSamePictureShareOneImageOfIt) {
    StageRig rig;
    Files::get().substitute("images/memory/face.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                                                      "<rect width='24' height='24' fill='#ff0000'/></svg>");
    // The chat's full view keeps its lines, each a document of its own.
    std::vector<std::unique_ptr<QTextDocument>> lines;
    for (int line = 0; line < 3; ++line) {
        auto& document = *lines.emplace_back(std::make_unique<QTextDocument>());
        QTextCursor cursor{&document};
        insertMarkup(
            cursor, Markup{"line " + str(line) + " "} + Markup::picture("images/memory/face.svg"), line == 2 ? 12 : 0);
    }
    const QImage first = inlineImage(*lines[0], "images/memory/face.svg");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixel(first.width() / 2, first.height() / 2), 0xFFFF0000);
    EXPECT_EQ(inlineImage(*lines[1], "images/memory/face.svg").constBits(), first.constBits());
    // One laid out smaller has an image of its own size.
    const QImage smaller = inlineImage(*lines[2], "images/memory/face.svg");
    EXPECT_EQ(smaller.size(), first.size() / 2);
}

TEST(MemoryBounds, AHiddenLabelLetsItsDocumentGoAndShowsAndLinksTheSameWhenItComesBack) {
    StageRig rig;
    Files::get().substitute("images/memory/face.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                                                      "<rect width='24' height='24' fill='#ff0000'/></svg>");
    const Label::Options options{.size = {300, 0}, .style = theme::overlay.sized(30), .wrap = true};
    auto& page = Stage::get().content().add<Box>("page", {.size = {400, 400}});
    auto& line = page.add<Label>("line", options);
    auto& other = Stage::get().content().add<Label>(
        "other", {.at = {0, 420}, .size = options.size, .style = options.style, .wrap = true});
    const auto lineOf = [](const QString& name) {
        return Markup{"[" + name + "] "} + Markup{name}.linked("name:" + name).coloured(0x00FF00) +
               Markup::picture("images/memory/face.svg") + Markup{" went a long way round the hills today"};
    };
    line.setMarkup(lineOf("Alder"));
    rig.screenshot();
    const QImage shown = line.bakedPixmap().toImage();
    const QPointF onName = line.characterCentre(9);
    ASSERT_EQ(line.linkAt(onName), QString{"name:Alder"});

    page.hide();
    EXPECT_FALSE(line.holdsDocument());
    page.show();
    rig.screenshot();
    EXPECT_EQ(line.bakedPixmap().toImage(), shown);
    EXPECT_EQ(line.linkAt(onName), QString{"name:Alder"});

    // A line set while its page is closed is measured as it would be shown, and laid out again when it shows.
    page.hide();
    line.setMarkup(lineOf("Birch"));
    other.setMarkup(lineOf("Birch"));
    EXPECT_FALSE(line.holdsDocument());
    EXPECT_TRUE(other.holdsDocument());
    EXPECT_EQ(line.textSize(), other.textSize());
    page.show();
    rig.screenshot();
    EXPECT_EQ(line.bakedPixmap().toImage(), other.bakedPixmap().toImage());
    EXPECT_EQ(line.linkAt(onName), QString{"name:Birch"});
}

/// How many times this process has a font file mapped: each thread that draws text maps its own.
int fontMappings() {
    QFile maps{"/proc/self/maps"};
    maps.open(QIODevice::ReadOnly);
    return static_cast<int>(QString{maps.readAll()}.count(QRegularExpression{R"(\.(ttf|ttc|otf)\n)"}));
}

/// Waits, a little longer than a thread of the pool may stay idle, for the fonts mapped to come down to so many.
bool fontMappingsComeDownTo(int count) {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < std::chrono::milliseconds{idleHelperThreadLife} + 3s; waited += 100ms) {
        if (fontMappings() <= count)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return fontMappings() <= count;
}

TEST(MemoryBounds, ThreadsThatPaintedLargePicturesWithTextLetTheirFontsGoSoonAfter) {
    StageRig rig;
    endIdleHelperThreadsSoon();
    // The pool's threads end here, so that the picture is painted on a thread that has mapped no font yet.
    QThreadPool::globalInstance()->waitForDone();
    Files::get().substitute("images/memory/sign.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='600'>"
        "<text x='20' y='300' font-size='90' fill='#000000'>\u8d75\u94c1\u519b Velbor</text></svg>");
    const auto sign = PictureSource::find("images/memory/sign.svg");
    ASSERT_TRUE(sign);
    const int before = fontMappings();
    // A large picture is painted on a thread of the pool, which maps the font for itself.
    const QImage painted = sign->toImage({1000, 600});
    EXPECT_FALSE(painted.isNull());
    EXPECT_GT(fontMappings(), before);
    EXPECT_TRUE(fontMappingsComeDownTo(before));
}

/// A red square drawn over a path of so many points, which its parsed shapes hold.
QByteArray redPicture(int points) {
    QString path = "M 0 0";
    for (int point = 0; point < points; ++point)
        path += QString{" L %1 %2"}.arg(point % 97).arg(point % 89);
    return QString{"<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                   "<rect width='100' height='100' fill='#ff0000'/><path d='%1 Z' fill='none'/></svg>"}
        .arg(path)
        .toUtf8();
}

TEST(MemoryBounds, ADrawingThatGivesItsSizeIsReadOnlyWhenFirstDrawn) {
    StageRig rig;
    const QString svg =
        "<svg xmlns='http://www.w3.org/2000/svg' %1><rect width='30' height='20' fill='#ff0000'/></svg>";
    // A root that gives its size in pixels is taken at its word, unread, as Qt would read it: cut to whole pixels and
    // over its view box. Any other is read at once, for the size that Qt makes of it.
    const struct {
        const char* root;
        QSizeF size;
    } roots[] = {
        {"width='30' height='20'", {30, 20}},
        {"width='30.7px' height='20px' viewBox='0 0 60 40'", {30, 20}},
        {"viewBox='0 0 30 20'", {}},
        {"width='30mm' height='20mm' viewBox='0 0 30 20'", {}},
        {"width='50%' height='20' viewBox='0 0 30 20'", {}},
        {"width='30' viewBox='0 0 30 20'", {}},
    };
    for (int each = 0; const auto& [root, size] : roots) {
        const QString path = QString{"images/memory/root%1.svg"}.arg(each++);
        Files::get().substitute(path, svg.arg(root).toUtf8());
        const auto picture = PictureSource::find(path);
        ASSERT_TRUE(picture) << root;
        EXPECT_EQ(picture->isRead(), size.isEmpty()) << root;
        if (!size.isEmpty()) {
            EXPECT_EQ(picture->size(), size) << root;
        }
        EXPECT_FALSE(picture->size().isEmpty()) << root;
        EXPECT_EQ(picture->toImage({10, 10}).pixel(1, 1), 0xFFFF0000) << root;
        EXPECT_TRUE(picture->isRead()) << root;
    }
    // A broken one is no picture, as when it was read at once, though it gives its size.
    allowContentFaults();
    for (const QString& broken :
        QStringList{svg.arg("width='8' height='8'").chopped(8), "<svg width='8' height='8'><rect></svg>",
            "<html width='8' height='8'><rect width='8' height='8'/></html>"}) {
        Files::get().substitute("images/memory/broken.svg", broken.toUtf8());
        EXPECT_FALSE(PictureSource::require("images/memory/broken.svg")) << broken.toStdString();
        EXPECT_FALSE(PictureSource::find("images/memory/broken.png")) << broken.toStdString();
    }
    EXPECT_TRUE(tracedLines().join('\n').contains("No picture images/memory/broken.svg"));
}

TEST(MemoryBounds, PicturesReadKeepWithinARoomThatGrowsWithTheScreenAndAreReadAgainWhenDrawn) {
    EXPECT_EQ(PictureSource::readRoom(2), 4 * PictureSource::readRoom(1));
    StageRig rig;
    // 30 pictures of about half a megabyte read each: four times the room.
    std::vector<Picture*> pictures;
    for (int index = 0; index < 30; ++index) {
        const QString path = "images/memory/red" + str(index) + ".svg";
        Files::get().substitute(path, redPicture(2000 + index));
        pictures.push_back(&Stage::get().content().add<Picture>(
            "red" + str(index), {.at = {40.0 * index, 0}, .size = {40, 40}, .source = path}));
    }
    rig.screenshot();
    const qsizetype room = PictureSource::readRoom(Drawn::screenDensity());
    EXPECT_LE(PictureSource::readHeld(), room);
    EXPECT_GT(PictureSource::readHeld(), room / 2);

    // The first, let go, keeps its size, and is read again as it is drawn.
    const auto first = PictureSource::find("images/memory/red0.svg");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isRead());
    EXPECT_EQ(first->size(), QSizeF(100, 100));
    EXPECT_EQ(first->toImage({10, 10}).pixel(5, 5), 0xFFFF0000);
    EXPECT_TRUE(first->isRead());
    EXPECT_LE(PictureSource::readHeld(), room);

    // A screen hidden and shown again looks the same at once.
    const QImage before = pictures[1]->bakedPixmap().toImage();
    pictures[1]->hide();
    rig.screenshot();
    pictures[1]->show();
    rig.screenshot();
    EXPECT_EQ(pictures[1]->bakedPixmap().toImage(), before);
}

} // namespace
} // namespace velbor
