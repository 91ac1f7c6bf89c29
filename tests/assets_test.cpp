// Every compiled-in picture against the tables of the screens that show it:
// present, readable by Qt, at the size and colour depth the screen expects,
// on the ground its screen is drawn for; and no picture that no screen uses.
#include "menu/categories.h"
#include "screens/alphabet_pictures.h"
#include "screens/animals_words.h"
#include "screens/frm_fruits.h"
#include "screens/numbers_words.h"
#include "screens/vegetables_words.h"
#include "ui/bitmap.h"
#include "welcome/welcome_pictures.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// What the corners (and for numerals every pixel) of a picture must show.
enum class Ground {
    Any,      // the word screens' and the menu's pictures: whatever suits teal; unchecked
    Numeral,  // white on (34, 34, 34), with greys between for the edges
    DarkGrey, // the letters: (34, 34, 34)
    White,    // the letter examples and the welcome frames
    Pink,     // the X-ray
    Filled,   // the sunset: the scene reaches every corner
};

// One picture as one table names it. everyReference gathers these from the tables, everyPicture
// cuts them to one per file for PictureTest, and everyPictureWithAGround drops the unchecked
// grounds for GroundTest. A new table has to be added to everyReference, or its files are reported
// as strays.
struct PictureCase {
    ui::Bitmap bitmap;
    Ground ground;
    std::string usedBy; // the table that names it, for the failure message
};

// GoogleTest finds this by overload and prints it for the parameter; otherwise a failure would
// show the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.bitmap.file << " (" << c.usedBy << ")"; }

// A template, so that tables of any container type or length can be passed as long as their rows
// are WordRow.
template <typename Rows>
void addWordRows(std::vector<PictureCase>& cases, const Rows& rows, Ground ground, const char* table)
{
    for (const screens::WordRow& row : rows) {
        cases.push_back({row.bitmap, ground, std::string(table) + " " + row.word});
    }
}

// Two examples are exceptions picked by their word, so changing the spelling in the table silently
// moves them to the white ground.
Ground exampleGround(const screens::AlphabetExample& example)
{
    // The word is a C string; == would compare addresses and not letters.
    if (std::strcmp(example.word, "Sunset") == 0) {
        return Ground::Filled;
    }
    if (std::strcmp(example.word, "X-ray") == 0) {
        return Ground::Pink;
    }
    return Ground::White;
}

// Every bitmap of every screen's table, as often as the tables name it.
std::vector<PictureCase> everyReference()
{
    // Repeats are kept on purpose, because AFileNamedTwiceHasOneSizeAndDepth needs to see every
    // naming of a file.
    std::vector<PictureCase> cases;
    for (const menu::Category& category : menu::kCategories) {
        cases.push_back({category.bitmap, Ground::Any, std::string("kCategories ") + category.caption});
    }
    addWordRows(cases, screens::kFruits, Ground::Any, "kFruits");
    addWordRows(cases, screens::kAnimals1, Ground::Any, "kAnimals1");
    addWordRows(cases, screens::kAnimals2, Ground::Any, "kAnimals2");
    addWordRows(cases, screens::kVegetables, Ground::Any, "kVegetables");
    addWordRows(cases, screens::kNumbers, Ground::Numeral, "kNumbers");
    for (const screens::LetterPicture& letter : screens::kLetters) {
        cases.push_back({letter.bitmap, Ground::DarkGrey, std::string("kLetters ") + letter.letter});
    }
    for (const screens::AlphabetExample& example : screens::kExamples) {
        cases.push_back({example.bitmap, exampleGround(example), std::string("kExamples ") + example.word});
    }
    for (const welcome::WelcomePicture& picture : welcome::kWelcomePictures) {
        cases.push_back({picture.bitmap, Ground::White, std::string("kWelcomePictures ") + picture.name});
    }
    return cases;
}

// One case per file: the welcome screen's moving pictures start with copies
// of their frames' bitmaps.
std::vector<PictureCase> everyPicture()
{
    std::vector<PictureCase> cases;
    std::set<std::string> seen;
    for (const PictureCase& c : everyReference()) {
        // insert reports false in second for a file already seen, so the first table to name it
        // supplies the ground and size. Test names are made from file names and must be unique, so
        // repeats could not be registered anyway.
        if (seen.insert(c.bitmap.file).second) {
            cases.push_back(c);
        }
    }
    return cases;
}

// Only the path is wanted, so size and depth are left at zero.
QString resourceOf(const char* file) { return ui::bitmapResource(ui::Bitmap{file, 0, 0, 0}); }

// Reads two bytes, low one first: 36 04 in hexadecimal gives 0x0436, or 1078. The casts matter
// because char may be signed, and a byte such as FF would spread ones over the high bits. There is
// no range check here, so callers test the length first.
std::uint32_t le16(const QByteArray& bytes, int at)
{
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

// The low half comes first as well, so 36 04 00 00 is again 1078.
std::uint32_t le32(const QByteArray& bytes, int at) { return le16(bytes, at) | le16(bytes, at + 2) << 16; }

QByteArray readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened gives an empty array, which the callers' length checks turn
        // into a failure.
        return {};
    }
    return file.readAll();
}

struct Rgb {
    int r;
    int g;
    int b;
};

// pixel() looks an indexed image's colour up in its palette, so 8-bit and 24-bit pictures can be
// compared in the same way.
Rgb rgbAt(const QImage& image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// Lets a colour be streamed straight into a failure message.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

bool isWhite(const Rgb& c) { return c.r == 255 && c.g == 255 && c.b == 255; }
bool isDarkGrey(const Rgb& c) { return c.r == 34 && c.g == 34 && c.b == 34; }
// A range and not one colour: (240, 180, 190) passes with red 60 above green and 50 above blue.
// White fails because its channels do not differ, and pure red fails because green and blue are
// below 80.
bool isPink(const Rgb& c) { return c.r >= 200 && c.g >= 80 && c.b >= 80 && c.r - c.g >= 30 && c.r - c.b >= 20; }

std::vector<QPoint> cornersOf(const QImage& image)
{
    // The last column and row are one less than the size; the size itself would lie outside the
    // image.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
}

// Test names may hold only letters, digits and underscores, so a-b.bmp becomes a_b_bmp. Two files
// that differ only in such a character would end up with the same name and clash.
std::string nameOf(const ::testing::TestParamInfo<PictureCase>& info)
{
    std::string name = info.param.bitmap.file;
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, LoadsInQtAtItsDesignedSize)
{
    const ui::Bitmap& bitmap = GetParam().bitmap;
    // Asked separately, so that a file left out of the resources is not reported as one that Qt
    // cannot read.
    ASSERT_TRUE(QFile::exists(ui::bitmapResource(bitmap))) << bitmap.file << " is not compiled in";
    const QImage image = ui::loadBitmap(bitmap);
    ASSERT_FALSE(image.isNull()) << bitmap.file << " does not load";
    EXPECT_EQ(image.width(), bitmap.width) << bitmap.file;
    EXPECT_EQ(image.height(), bitmap.height) << bitmap.file;
    // Qt gives a 24-bit bitmap as RGB32, so these two formats cover the two depths in the tables.
    if (bitmap.bitsPerPixel == 8) {
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << bitmap.file << " must load as an indexed image";
    } else {
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << bitmap.file << " must load as true colour";
    }
}

// The file itself: an uncompressed Windows bitmap of the table's depth, whole.
TEST_P(PictureTest, IsAWholeUncompressedBitmapOfItsDepth)
{
    const ui::Bitmap& bitmap = GetParam().bitmap;
    const QByteArray bytes = readResource(ui::bitmapResource(bitmap));
    // 54 bytes are the 14-byte file header and the 40-byte info header. The fixed offsets read
    // below all lie within them, so this check must stay first and fatal.
    ASSERT_GE(bytes.size(), 54) << bitmap.file << " is missing or too short for a bitmap header";
    ASSERT_EQ(bytes.left(2), QByteArray("BM")) << bitmap.file;
    EXPECT_EQ(le32(bytes, 2), static_cast<std::uint32_t>(bytes.size())) << bitmap.file << ": file size field";
    // Longer info headers are allowed, since they begin with the same 40 bytes.
    EXPECT_GE(le32(bytes, 14), 40u) << bitmap.file << ": info header";
    EXPECT_EQ(static_cast<std::int32_t>(le32(bytes, 18)), bitmap.width) << bitmap.file;
    // Read as signed: a negative height is legal and means the rows are stored from the top down.
    const auto height = static_cast<std::int32_t>(le32(bytes, 22));
    EXPECT_EQ(height < 0 ? -height : height, bitmap.height) << bitmap.file;
    EXPECT_EQ(le16(bytes, 26), 1u) << bitmap.file << ": planes";
    EXPECT_EQ(le16(bytes, 28), static_cast<std::uint32_t>(bitmap.bitsPerPixel)) << bitmap.file << ": bits per pixel";
    EXPECT_EQ(le32(bytes, 30), 0u) << bitmap.file << ": compressed; the pictures must be plain BI_RGB";
    // Zero also passes; in this field it means the full palette for the depth.
    if (bitmap.bitsPerPixel == 8) {
        EXPECT_LE(le32(bytes, 46), 256u) << bitmap.file << ": palette size";
    }
    // The rows the header itself announces, each padded to four bytes.
    const std::uint32_t stride = (le32(bytes, 18) * le16(bytes, 28) + 31) / 32 * 4;
    // The stride rounds a row up to whole 32-bit units: 113 pixels at 8 bits are 904 bits, (904 +
    // 31) / 32 is 29 units, so 116 bytes.
    const auto rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
    // The pixels begin at the offset stored at byte 10. With 1078 bytes before them and 56 rows of
    // 116, the file needs at least 7574 bytes; extra bytes at the end are accepted.
    EXPECT_LE(le32(bytes, 10) + stride * rows, static_cast<std::uint32_t>(bytes.size()))
        << bitmap.file << ": pixel rows cut short";
}

std::vector<PictureCase> everyPictureWithAGround()
{
    std::vector<PictureCase> cases;
    for (const PictureCase& c : everyPicture()) {
        // Ground::Any has no rule to test, and GroundTest fails outright if it is given one.
        if (c.ground != Ground::Any) {
            cases.push_back(c);
        }
    }
    return cases;
}

class GroundTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(GroundTest, StandsOnTheGroundOfItsScreen)
{
    const PictureCase& c = GetParam();
    const QImage image = ui::loadBitmap(c.bitmap);
    // Skipped and not failed, because LoadsInQtAtItsDesignedSize already reports the same file.
    if (image.isNull()) {
        GTEST_SKIP() << c.bitmap.file << " does not load";
    }
    switch (c.ground) {
    case Ground::Any:
        FAIL() << c.bitmap.file << " has no ground to check";
    // The only ground for which every pixel is read and not just the corners.
    case Ground::Numeral: {
        bool anyWhite = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const Rgb p = rgbAt(image, x, y);
                // Equal channels of at least 34 cover the ground, white and the greys between.
                // Being fatal, it stops at the first bad pixel and does not report thousands.
                ASSERT_TRUE(p.r == p.g && p.g == p.b && p.r >= 34)
                    << c.bitmap.file << " at " << x << ", " << y << ": " << p << " is not white, (34, 34, 34) or a grey between";
                anyWhite = anyWhite || isWhite(p);
            }
        }
        // A plain dark picture would pass the loop above, so at least one fully white pixel is
        // demanded.
        EXPECT_TRUE(anyWhite) << c.bitmap.file << " has no white numeral";
        // Stricter than the loop: a lighter grey is fine at an edge of the numeral but not in a
        // corner.
        for (const QPoint& at : cornersOf(image)) {
            EXPECT_TRUE(isDarkGrey(rgbAt(image, at.x(), at.y())))
                << c.bitmap.file << " corner " << at.x() << ", " << at.y() << ": " << rgbAt(image, at.x(), at.y());
        }
        break;
    }
    // These three share one corner check and differ only in the colour test chosen below.
    case Ground::DarkGrey:
    case Ground::White:
    case Ground::Pink:
        for (const QPoint& at : cornersOf(image)) {
            const Rgb p = rgbAt(image, at.x(), at.y());
            const bool ok = c.ground == Ground::DarkGrey ? isDarkGrey(p) : c.ground == Ground::White ? isWhite(p) : isPink(p);
            EXPECT_TRUE(ok) << c.bitmap.file << " corner " << at.x() << ", " << at.y() << ": " << p;
        }
        break;
    // There is no single right colour for a scene, so the check is only that no corner was left
    // white.
    case Ground::Filled:
        for (const QPoint& at : cornersOf(image)) {
            const Rgb p = rgbAt(image, at.x(), at.y());
            EXPECT_FALSE(isWhite(p)) << c.bitmap.file << " corner " << at.x() << ", " << at.y()
                                     << " is white: the scene must fill the picture";
        }
        break;
    }
}

// Runs each PictureTest once per file, with the file name as part of the test's name.
INSTANTIATE_TEST_SUITE_P(Assets, PictureTest, ::testing::ValuesIn(everyPicture()), nameOf);
INSTANTIATE_TEST_SUITE_P(Assets, GroundTest, ::testing::ValuesIn(everyPictureWithAGround()), nameOf);

// A file named twice (the welcome screen's moving pictures share their
// frames' bitmaps) must be named with one size and depth.
TEST(AssetTables, AFileNamedTwiceHasOneSizeAndDepth)
{
    std::map<std::string, PictureCase> first;
    for (const PictureCase& c : everyReference()) {
        // emplace leaves an entry that is already there untouched and returns it, so later namings
        // are measured against the first one.
        const auto [it, added] = first.emplace(c.bitmap.file, c);
        if (added) {
            continue;
        }
        const ui::Bitmap& was = it->second.bitmap;
        EXPECT_TRUE(was.width == c.bitmap.width && was.height == c.bitmap.height &&
                    was.bitsPerPixel == c.bitmap.bitsPerPixel)
            << c.bitmap.file << ": " << it->second.usedBy << " and " << c.usedBy << " disagree";
    }
}

// Ends in a slash, so file names can be appended directly.
const QString kIconFolder = QStringLiteral(":/assets/icon/");

// No stray or misnamed picture: every file under :/assets is a picture of
// some screen's table or the program icon.
TEST(AssetTables, EveryCompiledInFileBelongsToATable)
{
    QSet<QString> known;
    for (const PictureCase& c : everyPicture()) {
        // Built with the same function that gives the paths for loading, so both sides spell a
        // path alike.
        known.insert(resourceOf(c.bitmap.file));
    }
    for (const char* icon : {"esl-vocabulary.ico", "esl-vocabulary-16.png", "esl-vocabulary-32.png"}) {
        known.insert(kIconFolder + QString::fromUtf8(icon));
    }
    // Guards against an empty resource tree, where the loop would check nothing and the test would
    // pass.
    int bitmaps = 0;
    QDirIterator it(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        bitmaps += path.endsWith(QStringLiteral(".bmp")) ? 1 : 0;
        EXPECT_TRUE(known.contains(path)) << path.toStdString() << " is compiled in but no table names it";
    }
    EXPECT_GT(bitmaps, 0) << "no pictures are compiled in";
}

// Each moving picture of the welcome screen takes turns between two frames
// that must differ, or the animation stands still.
TEST(WelcomeFrames, EachPairHoldsTwoDifferentPictures)
{
    for (const welcome::Animation& animation : welcome::kAnimations) {
        const ui::Bitmap& one = animation.frame1.bitmap;
        const ui::Bitmap& two = animation.frame2.bitmap;
        SCOPED_TRACE(std::string(animation.moving.name) + ": " + one.file + " and " + two.file);
        // Different names alone prove little, since two files can hold the same pixels; the
        // comparison below settles that.
        EXPECT_STRNE(one.file, two.file);
        const QImage first = ui::loadBitmap(one);
        const QImage second = ui::loadBitmap(two);
        // Two images that failed to load would compare as equal and be blamed on the pictures.
        ASSERT_FALSE(first.isNull());
        ASSERT_FALSE(second.isNull());
        // Both are brought to one format first, so that the colours shown are compared and not
        // depths or palette order.
        EXPECT_TRUE(first.convertToFormat(QImage::Format_RGB32) != second.convertToFormat(QImage::Format_RGB32))
            << "the two frames show the same picture";
    }
}

// Counts the colours that pixels really use, not the entries of a palette. The value includes
// alpha, so a transparent pixel counts as a colour of its own.
int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

struct IconImageCase {
    const char* file;
    int size;
};

void PrintTo(const IconImageCase& c, std::ostream* os) { *os << c.file; }

// Covers the loose PNG files; the ICO file, which holds several images, has its own test below.
class IconImageTest : public ::testing::TestWithParam<IconImageCase> {};

TEST_P(IconImageTest, IsSquareOfItsSizeWithSixteenColoursAtMost)
{
    const IconImageCase& c = GetParam();
    const QImage image(kIconFolder + QString::fromUtf8(c.file));
    ASSERT_FALSE(image.isNull()) << c.file << " is missing or does not load";
    EXPECT_EQ(image.size(), QSize(c.size, c.size)) << c.file;
    EXPECT_LE(distinctColours(image), 16) << c.file;
}

// The paths the screens' window icon is built from.
INSTANTIATE_TEST_SUITE_P(Icon, IconImageTest,
                         ::testing::Values(IconImageCase{"esl-vocabulary-16.png", 16},
                                           IconImageCase{"esl-vocabulary-32.png", 32}),
                         [](const ::testing::TestParamInfo<IconImageCase>& info) {
                             // Gives the names px16 and px32, which stay valid without replacing
                             // characters.
                             return "px" + std::to_string(info.param.size);
                         });

TEST(Icon, TheIcoFileHoldsBothSizes)
{
    const QString path = kIconFolder + QStringLiteral("esl-vocabulary.ico");
    const QByteArray bytes = readResource(path);
    // Six bytes are the fixed start of an ICO file: a zero word, the type, which is 1 for icons,
    // and the number of images.
    ASSERT_GE(bytes.size(), 6) << "esl-vocabulary.ico is missing";
    ASSERT_EQ(le16(bytes, 0), 0u) << "esl-vocabulary.ico: not an icon file";
    ASSERT_EQ(le16(bytes, 2), 1u) << "esl-vocabulary.ico: not an icon file";
    const int count = static_cast<int>(le16(bytes, 4));
    // Each directory entry takes 16 bytes, so two images need 6 + 32 = 38. Checked before the
    // loop, which reads every entry without further tests.
    ASSERT_GE(bytes.size(), 6 + 16 * count) << "esl-vocabulary.ico: directory cut short";
    std::set<int> sizes;
    for (int i = 0; i < count; ++i) {
        // Entry 0 starts at byte 6 and entry 1 at byte 22.
        const int entry = 6 + 16 * i;
        // Width and height are one byte each; the format writes 256 as 0, which is no hindrance
        // when looking for 16 and 32.
        const int width = static_cast<std::uint8_t>(bytes[entry]);
        const int height = static_cast<std::uint8_t>(bytes[entry + 1]);
        const std::uint32_t length = le32(bytes, entry + 8);
        const std::uint32_t offset = le32(bytes, entry + 12);
        EXPECT_LE(offset + length, static_cast<std::uint32_t>(bytes.size())) << "esl-vocabulary.ico image " << i;
        // Only square images count, so one of 16 x 32 would satisfy neither size.
        if (width == height) {
            sizes.insert(width);
        }
    }
    EXPECT_TRUE(sizes.count(16)) << "esl-vocabulary.ico has no 16 x 16 image";
    EXPECT_TRUE(sizes.count(32)) << "esl-vocabulary.ico has no 32 x 32 image";

    // ICO support is a Qt plugin that may be absent. The checks on the directory above need no
    // decoder and have already run by now.
    if (!QImageReader::supportedImageFormats().contains("ico")) {
        GTEST_SKIP() << "Qt cannot decode .ico here; the images' colours go unchecked";
    }
    QImageReader reader(path, "ico");
    const int images = reader.imageCount();
    // The decoder must find as many images as the directory announces, or some colours would go
    // uncounted.
    EXPECT_EQ(images, count);
    for (int i = 0; i < images; ++i) {
        // Moves the reader to image i explicitly, so the check does not lean on read() advancing
        // by itself.
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << "esl-vocabulary.ico image " << i << ": " << reader.errorString().toStdString();
        EXPECT_LE(distinctColours(image), 16) << "esl-vocabulary.ico image " << i << " (" << image.width() << " px)";
    }
}

} // namespace
