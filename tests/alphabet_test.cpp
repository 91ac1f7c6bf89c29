// The Alphabet screen and its letter card on real widgets with the
// recording sound fake.
#include "screens/frm_alphabet.h"
#include "support/program_fixture.h"
#include "ui/font.h"

#include <algorithm>
#include <functional>

namespace {

using Lines = std::vector<std::string>;

// The fake pause, with a look at the screen just before it holds.
class WatchedPause : public sound::Pause {
public:
    explicit WatchedPause(sound::Pause& inner) : inner_(inner) {}
    // Empty until a test sets it; the pause then goes straight to the inner one.
    std::function<void()> before;
    void hold(int milliseconds) override
    {
        // The hook runs first because the inner pause moves the fake clock on; the time it notes
        // is the moment the pause begins.
        if (before)
            before();
        inner_.hold(milliseconds);
    }

private:
    sound::Pause& inner_;
};

// Runs the whole program on fake sound, pause and clock, with real widgets and real mouse events.
// Times are fake milliseconds, so they can be compared exactly.
class AlphabetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A test may close screens without the end of the run quitting the test application.
        ui::setEndOfRun([] {});
    }

    void TearDown() override
    {
        ui::setEndOfRun([] { QCoreApplication::exit(0); });
        // Destroyed screens are deleted by a deferred event, which is delivered here while the
        // program and the fakes they refer to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The menu as the welcome screen's hand-over shows it, then a click on
    // its category 4.
    screens::FrmAlphabet& openAlphabet()
    {
        // The menu stays open beneath the Alphabet screen, so a second call in the same test finds
        // it and only clicks again.
        if (!program.frmEng1.get()) {
            program.frmEng1.showModeless();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(program.frmEng1.get()));
        }
        menu::FrmEng1& menu = *program.frmEng1.get();
        clickOn(menu, menu.imgClass[4]);
        screens::FrmAlphabet* alphabet = program.frmAlphabet.get();
        // A fatal assertion cannot be used in a function that returns a value, so a failure here
        // is recorded and the function goes on.
        EXPECT_NE(alphabet, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(alphabet));
        return *alphabet;
    }

    // Notes the card as it stands when the pause begins: "card <word>
    // <width>x<height> at <ms>", or "card empty at <ms>".
    void watchCardAtThePause(screens::FrmAlphabet& alphabet)
    {
        // The hook keeps a reference to this screen and stays set, so the screen must be alive at
        // every later pause of the test.
        pause.before = [this, &alphabet] {
            const ui::ImageBox& card = *alphabet.imgLet;
            const std::string at = " at " + std::to_string(static_cast<int>(fake.clock.nowMs));
            // The card counts as empty only if it has no picture and its word is hidden. The note
            // goes into the log that the sound commands share, which lets a test check its place
            // among them.
            if (card.picture().isNull() && !alphabet.lblLet->isVisible()) {
                fake.log.push_back("card empty" + at);
                return;
            }
            fake.log.push_back("card " + alphabet.lblLet->caption().toStdString() + " " +
                               std::to_string(static_cast<int>(card.width())) + "x" +
                               std::to_string(static_cast<int>(card.height())) + at);
        };
    }

    static void clickAt(ui::Screen& screen, QPoint pixel)
    {
        // The click is sent to the window, not to a control, so Qt itself finds what lies under
        // the pixel. A hidden control therefore gets nothing.
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, pixel);
    }
    static void clickOn(ui::Screen& screen, const QWidget& control)
    {
        // geometry() is relative to the control's parent, so this suits controls placed directly
        // on the screen.
        clickAt(screen, control.geometry().center());
    }

    static void resizeTo(ui::Screen& screen, int width, int height)
    {
        // The screen opens maximized; that state is dropped first so that the given size can take
        // hold.
        screen.setWindowState(Qt::WindowNoState);
        screen.setGeometry(0, 0, width, height);
        // Lets the resize reach the screen before the caller looks at the layout.
        QCoreApplication::processEvents();
    }

    // The order of these members matters: the pause wraps the fake's, the platform is built from
    // both, and the program from the platform. Destruction runs the other way, so the program goes
    // first.
    fake::Platform fake;
    WatchedPause pause{fake.pause};
    app::Platform platform{fake.sound, pause, fake.clock, "/clips"};
    app::Program program{platform};
};

TEST_F(AlphabetTest, TheScreenAsDesigned)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    EXPECT_EQ(alphabet.windowTitle(), "Alphabet");
    // The maximized screen fills the display, whatever its design size.
    EXPECT_EQ(alphabet.geometry(), QGuiApplication::primaryScreen()->geometry());

    // The letters: six to a row, each 108 x 73 pixels.
    ASSERT_EQ(alphabet.imgAnimal.size(), 26);
    for (std::int16_t k = 0; k < 26; ++k) {
        const ui::ImageBox& letter = alphabet.imgAnimal[k];
        SCOPED_TRACE(k);
        EXPECT_TRUE(letter.isVisible());
        EXPECT_FALSE(letter.stretch());
        // 1620 twips by 15 is 108 pixels, and 1095 is 73.
        EXPECT_EQ(letter.width(), 1620);
        EXPECT_EQ(letter.height(), 1095);
        EXPECT_EQ(letter.picture().format(), QImage::Format_Indexed8);
    }
    struct Place {
        std::int16_t k;
        double left, top;
    };
    // Columns are 1560 twips apart and rows 1200. Letter 16 is in row 2, column 4, both from 0:
    // 120 + 4 * 1560 = 6360 and 120 + 2 * 1200 = 2520. The step is 60 less than a letter's width,
    // so neighbours overlap by 4 pixels, well clear of the centres that the tests click.
    for (const Place p : {Place{0, 120, 120}, Place{5, 7920, 120}, Place{6, 120, 1320}, Place{16, 6360, 2520},
                          Place{23, 7920, 3720}, Place{24, 120, 4920}, Place{25, 1680, 4920}}) {
        EXPECT_EQ(alphabet.imgAnimal[p.k].left(), p.left) << p.k;
        EXPECT_EQ(alphabet.imgAnimal[p.k].top(), p.top) << p.k;
    }

    // The card: an empty picture box that still shows and a hidden word.
    const ui::ImageBox& card = *alphabet.imgLet;
    // The box has to be visible even without a picture, because a click on the empty card must
    // still reach it.
    EXPECT_TRUE(card.isVisible());
    EXPECT_TRUE(card.picture().isNull());
    EXPECT_FALSE(card.stretch());
    // This size holds only until the first letter; a filled card takes the size of its example
    // picture.
    EXPECT_EQ(QRectF(card.left(), card.top(), card.width(), card.height()), QRectF(4320, 4920, 1455, 1215));
    const ui::Label& word = *alphabet.lblLet;
    EXPECT_FALSE(word.isVisible());
    EXPECT_EQ(word.caption(), "");
    EXPECT_EQ(QRectF(word.left(), word.top(), word.width(), word.height()), QRectF(6120, 5400, 2175, 375));
    EXPECT_EQ(word.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(word.font(), ui::makeFont({"MS Sans Serif", 12, true})) << "the screen's font";
    // No value is a state apart from letter 0, which is A: it makes the card ask for alp.wav
    // instead of alp0.wav.
    EXPECT_FALSE(alphabet.lastLetter.has_value());

    // The hidden example pairs that feed the card.
    ASSERT_EQ(alphabet.imgA.size(), 26);
    ASSERT_EQ(alphabet.lblA.size(), 26);
    for (std::int16_t k = 0; k < 26; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(alphabet.imgA[k].isVisible());
        // The card takes on this size, 1620 by 1575, when a letter fills it.
        EXPECT_EQ(alphabet.imgA[k].width(), 1620);
        EXPECT_EQ(alphabet.imgA[k].height(), 1575);
        EXPECT_EQ(alphabet.imgA[k].picture().format(), QImage::Format_Indexed8);
        EXPECT_FALSE(alphabet.lblA[k].isVisible());
        EXPECT_EQ(alphabet.lblA[k].width(), 615);
        EXPECT_EQ(alphabet.lblA[k].height(), 255);
        EXPECT_EQ(alphabet.lblA[k].font(), ui::makeFont({"MS Sans Serif", 9.75}));
    }
    struct Example {
        std::int16_t k;
        const char* word;
        double pictureLeft, pictureTop, labelLeft, labelTop;
    };
    // Each label lies 120 twips to the left of its picture and 240 below the picture's top: the
    // apple at 120, 6240 has its label at 0, 6480.
    for (const Example e : {Example{0, "Apple", 120, 6240, 0, 6480}, Example{8, "Ice cream", 3240, 6360, 3120, 6600},
                            Example{16, "Quail", 6120, 6360, 6000, 6600}, Example{23, "X-ray", 600, 6480, 480, 6720},
                            Example{25, "Zebra", 1440, 6480, 1320, 6720}}) {
        SCOPED_TRACE(e.word);
        EXPECT_EQ(alphabet.lblA[e.k].caption(), e.word);
        EXPECT_EQ(alphabet.imgA[e.k].left(), e.pictureLeft);
        EXPECT_EQ(alphabet.imgA[e.k].top(), e.pictureTop);
        EXPECT_EQ(alphabet.lblA[e.k].left(), e.labelLeft);
        EXPECT_EQ(alphabet.lblA[e.k].top(), e.labelTop);
    }

    // "Return" in its own, smaller font.
    EXPECT_EQ(alphabet.cmdReturn->text(), "Return");
    EXPECT_EQ(alphabet.cmdReturn->font(), ui::makeFont({"MS Sans Serif", 9.75}));
}

TEST_F(AlphabetTest, TheNarrowerReturnStandsInTheCornerAndNothingElseMoves)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    struct Size {
        int width, height;
    };
    for (const Size s : {Size{800, 800}, Size{640, 480}, Size{1280, 1024}, Size{1601, 899}}) {
        // The first size is the one the screen opens at, so it checks the layout made on showing,
        // without a resize. The display must therefore be 800 by 800 pixels.
        if (s.width != 800)
            resizeTo(alphabet, s.width, s.height);
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // At 640 by 480 the left is 9600 - 855 - 60 = 8685 and the top 7200 - 375 - 60 = 6765.
        EXPECT_EQ(alphabet.cmdReturn->left(), s.width * 15.0 - 855 - 60);
        EXPECT_EQ(alphabet.cmdReturn->top(), s.height * 15.0 - 375 - 60);
        EXPECT_EQ(alphabet.cmdReturn->width(), 855);
        // One letter, the card and its word stand for the controls that a resize must leave in
        // place.
        EXPECT_EQ(alphabet.imgAnimal[25].left(), 1680);
        EXPECT_EQ(alphabet.imgLet->left(), 4320);
        EXPECT_EQ(alphabet.lblLet->top(), 5400);
    }
}

TEST_F(AlphabetTest, EveryLetterAsksForItsOwnNameClip)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    for (std::int16_t k = 0; k < 26; ++k) {
        // No clip is added in this test, so the list must grow for a missing file as well: it
        // records what was asked for, not what was heard.
        const std::size_t before = fake.sound.opened.size();
        clickOn(alphabet, alphabet.imgAnimal[k]);
        ASSERT_EQ(fake.sound.opened.size(), before + 1) << k;
        EXPECT_EQ(fake.sound.opened.back(), "/clips/alph" + std::to_string(k) + ".wav");
        EXPECT_EQ(alphabet.lastLetter, k);
    }
}

TEST_F(AlphabetTest, TheNameIsHeardWholeThenTheCardIsFilledBeforeThePause)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    fake.sound.addClip("alph16.wav", 700);
    watchCardAtThePause(alphabet);

    // The mark leaves out whatever was logged while the screens were opening.
    const std::size_t mark = fake.sequence().size();
    const double start = fake.clock.nowMs;
    clickOn(alphabet, alphabet.imgAnimal[16]); // Q
    // Wait before Play makes Play hold until the clip ends, so the card is filled at 700. The
    // setting serves one command only, which is why it is given again before Close. The noted time
    // is the clock's own reading, and it equals the clip's length because nothing has moved the
    // clock before the click.
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/alph16.wav", "Open", "Prev", "Wait=True", "Play waited",
                                              "card Quail 1620x1575 at 700", "pause 1000", "Wait=True",
                                              "Close waited"}));
    EXPECT_EQ(fake.clock.nowMs - start, 1700) << "the whole name, then the pause";
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 700);
    EXPECT_EQ(alphabet.imgLet->picture(), alphabet.imgA[16].picture()) << "the quail";
}

// One letter after another: each fills the card anew, with the picture at
// the card's place and the word beside it, and the card then speaks that
// letter's example word, whether its picture or its word is clicked.
TEST_F(AlphabetTest, EachLetterFillsTheCardAnewAndTheCardSpeaksItsWord)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    // The only clip that exists here; the count of heard clips at the end relies on that.
    fake.sound.addClip("alp25.wav", 600);
    struct Case {
        std::int16_t k;
        const char* word;
        const char* exampleClip;
        bool clickTheWord; // else the picture
    };
    // The cases click both the picture and the word, and come back to letter 0 after another
    // letter, so a card that kept its first content would fail.
    const Case cases[] = {
        {16, "Quail", "/clips/alp16.wav", false}, {8, "Ice cream", "/clips/alp8.wav", true},
        {23, "X-ray", "/clips/alp23.wav", true},  {0, "Apple", "/clips/alp0.wav", false},
        {25, "Zebra", "/clips/alp25.wav", true},  {0, "Apple", "/clips/alp0.wav", true},
    };
    QImage previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        clickOn(alphabet, alphabet.imgAnimal[c.k]);
        const ui::ImageBox& card = *alphabet.imgLet;
        // The place stays the card's own, while the size is now the example picture's.
        EXPECT_EQ(QRectF(card.left(), card.top(), card.width(), card.height()), QRectF(4320, 4920, 1620, 1575));
        EXPECT_EQ(card.picture(), alphabet.imgA[c.k].picture());
        // The first case has nothing to compare with. Neighbouring cases use different letters, so
        // their pictures must differ.
        if (!previous.isNull()) {
            EXPECT_NE(card.picture(), previous) << "the picture is replaced";
        }
        EXPECT_TRUE(alphabet.lblLet->isVisible());
        EXPECT_EQ(alphabet.lblLet->caption(), c.word);
        EXPECT_EQ(alphabet.lblLet->caption(), alphabet.lblA[c.k].caption());
        previous = card.picture();

        const std::size_t mark = fake.sequence().size();
        const double start = fake.clock.nowMs;
        // The two controls have different types, so one is cast to their common base for the
        // conditional to have a single type.
        clickOn(alphabet, c.clickTheWord ? static_cast<const QWidget&>(*alphabet.lblLet) : *alphabet.imgLet);
        // Unlike a letter's name, the word is played with no Wait before it: Play returns at once,
        // the pause runs beside the sound, and Close then ends whatever is left.
        EXPECT_EQ(fake.sequenceSince(mark), (Lines{std::string("FileName=") + c.exampleClip, "Open", "Prev", "Play",
                                                  "pause 1000", "Wait=True", "Close waited"}));
        EXPECT_EQ(fake.clock.nowMs - start, 1000);
        EXPECT_EQ(alphabet.lblLet->caption(), c.word) << "the card click changes nothing on the card";
        EXPECT_EQ(card.picture(), alphabet.imgA[c.k].picture());
    }
    // Every other clip asked for was missing, so just the 600 ms word was heard, whole, since it
    // is shorter than the pause.
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].file, "alp25.wav");
    EXPECT_EQ(fake.sound.heard[0].ms, 600);
}

TEST_F(AlphabetTest, TheWordRunsTheVerySameStepsAsThePicture)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    alphabet.imgAnimal_Click(12);
    // The letter's own commands come before the mark, so just the card's steps are compared.
    std::size_t mark = fake.sequence().size();
    alphabet.imgLet_Click();
    const Lines picture = fake.sequenceSince(mark);
    mark = fake.sequence().size();
    alphabet.lblLet_Click();
    EXPECT_EQ(fake.sequenceSince(mark), picture);
    // Ties the steps to letter 12; two sequences that were equal but wrong would otherwise pass.
    EXPECT_EQ(picture.front(), "FileName=/clips/alp12.wav");
}

TEST_F(AlphabetTest, AnExampleWordIsCutAfterThePauseAndALetterNameIsNot)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    fake.sound.addClip("alph4.wav", 2500);
    fake.sound.addClip("alp4.wav", 3000);
    fake.sound.addClip("alph5.wav", 300);
    fake.sound.addClip("alp5.wav", 400);
    struct Case {
        std::int16_t k;
        double letterHeard, letterHold, exampleHeard;
    };
    // Letter 4 holds for 2500 + 1000 = 3500 ms, and its 3000 ms word is cut at 1000. Letter 5
    // holds for 300 + 1000 = 1300 ms, and its 400 ms word ends by itself within the pause.
    for (const Case c : {Case{4, 2500, 3500, 1000}, Case{5, 300, 1300, 400}}) {
        SCOPED_TRACE(c.k);
        // Cleared for each case so that entry 0 is the letter's name and entry 1 the example word.
        fake.sound.heard.clear();
        double start = fake.clock.nowMs;
        alphabet.imgAnimal_Click(c.k);
        EXPECT_EQ(fake.clock.nowMs - start, c.letterHold);
        start = fake.clock.nowMs;
        alphabet.imgLet_Click();
        EXPECT_EQ(fake.clock.nowMs - start, 1000) << "the card holds for the pause, whatever the word's length";
        ASSERT_EQ(fake.sound.heard.size(), 2u);
        EXPECT_EQ(fake.sound.heard[0].ms, c.letterHeard);
        EXPECT_EQ(fake.sound.heard[1].ms, c.exampleHeard);
    }
}

TEST_F(AlphabetTest, TheEmptyCardAsksForTheBareClipAndStillHolds)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    watchCardAtThePause(alphabet);

    // The hidden word takes no click: the background beneath it has none.
    std::size_t mark = fake.sequence().size();
    // The click goes to the place where the word would be, through the window, as a user's would.
    clickAt(alphabet, alphabet.lblLet->geometry().center());
    EXPECT_EQ(fake.sequenceSince(mark), Lines{});

    // An empty box still takes clicks, at its design size.
    const QPoint lowerRight(ui::toPixels(4320 + 1455) - 3, ui::toPixels(4920 + 1215) - 3);
    // The point is pixel 382, 406, just inside the corner at 385, 409, so it hits only if the
    // empty box keeps its full design size.
    mark = fake.sequence().size();
    const double start = fake.clock.nowMs;
    clickAt(alphabet, lowerRight);
    // Play is not waited and the clock has not moved yet, so the pause begins at 0.
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/alp.wav", "Open", "Prev", "Play", "card empty at 0",
                                              "pause 1000", "Wait=True", "Close waited"}));
    EXPECT_EQ(fake.clock.nowMs - start, 1000);
    EXPECT_TRUE(alphabet.imgLet->picture().isNull());
    EXPECT_FALSE(alphabet.lblLet->isVisible());

    // A bare clip that exists is played like any other.
    fake.sound.addClip("alp.wav", 1500);
    // The 1500 ms clip is cut by the Close after the pause, so 1000 ms are heard.
    alphabet.imgLet_Click();
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].ms, 1000);
}

TEST_F(AlphabetTest, ALetterWhoseClipIsMissingStillFillsTheCard)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    watchCardAtThePause(alphabet);
    const std::size_t mark = fake.sequence().size();
    const double start = fake.clock.nowMs;
    clickOn(alphabet, alphabet.imgAnimal[21]); // V
    // A waited Play of a missing clip returns at once, so the card is filled at 0 instead of after
    // a name. The steps are otherwise those of a letter whose clip exists.
    EXPECT_EQ(fake.sequenceSince(mark), (Lines{"FileName=/clips/alph21.wav", "Open", "Prev", "Wait=True", "Play waited",
                                              "card Violin 1620x1575 at 0", "pause 1000", "Wait=True",
                                              "Close waited"}));
    EXPECT_EQ(fake.clock.nowMs - start, 1000);
    EXPECT_TRUE(fake.sound.heard.empty());
    EXPECT_EQ(alphabet.lblLet->caption(), "Violin");
    // The failed clip leaves the same screen in place.
    EXPECT_EQ(program.frmAlphabet.get(), &alphabet);
}

// Each showing is a new screen, and the last letter lives with it: after
// "Return" the card is empty again and speaks the bare clip.
TEST_F(AlphabetTest, ANewShowingStartsWithAnEmptyCardAndNoLastLetter)
{
    screens::FrmAlphabet& first = openAlphabet();
    first.imgAnimal_Click(8);
    ASSERT_EQ(first.lblLet->caption(), "Ice cream");
    const std::size_t before = fake.log.size();
    // This click destroys the first screen, so its reference must not be used from here on.
    clickOn(first, *first.cmdReturn);
    // The slot gives nullptr as soon as the screen is marked destroyed, even if the object itself
    // is still waiting to be deleted.
    EXPECT_EQ(program.frmAlphabet.get(), nullptr);
    EXPECT_EQ(fake.log.size(), before) << "Return sends no sound command";
    // The list runs from bottom to top, so the last entry is the screen in front: the menu again.
    EXPECT_EQ(ui::liveScreens().back(), program.frmEng1.get());

    screens::FrmAlphabet& again = openAlphabet();
    const ui::ImageBox& card = *again.imgLet;
    EXPECT_TRUE(card.picture().isNull());
    EXPECT_TRUE(card.isVisible());
    EXPECT_EQ(QRectF(card.left(), card.top(), card.width(), card.height()), QRectF(4320, 4920, 1455, 1215));
    EXPECT_FALSE(again.lblLet->isVisible());
    EXPECT_EQ(again.lblLet->caption(), "");
    EXPECT_FALSE(again.lastLetter.has_value());
    // The new screen has laid out its corner button for itself, by its outer width.
    EXPECT_EQ(again.cmdReturn->left(), again.outerWidth() - 855 - 60);

    clickOn(again, card);
    // The clip's name shows that the earlier letter 8 has not carried over.
    EXPECT_EQ(fake.sound.opened.back(), "/clips/alp.wav");
}

// Nothing repaints while a click holds the thread: the filled card first
// reaches the screen once the letter click has returned.
TEST_F(AlphabetTest, TheFilledCardIsFirstPaintedWhenTheLetterClickHasEnded)
{
    screens::FrmAlphabet& alphabet = openAlphabet();
    fake.sound.addClip("alph2.wav", 800);

    struct PaintSpy : QObject {
        fake::Platform& fake;
        const ui::ImageBox& card;
        explicit PaintSpy(fake::Platform& f, const ui::ImageBox& c) : fake(f), card(c) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Paints of the still empty card are left out, so an entry means that the filled card
            // was drawn.
            if (event->type() == QEvent::Paint && watched == &card && !card.picture().isNull())
                fake.log.push_back("card painted at " + std::to_string(static_cast<int>(fake.clock.nowMs)));
            // The event is only watched and goes on to the card, which paints as usual.
            return false;
        }
    } spy(fake, *alphabet.imgLet);
    alphabet.imgLet->installEventFilter(&spy);

    const std::size_t mark = fake.sequence().size();
    clickOn(alphabet, alphabet.imgAnimal[2]); // C
    // Waiting runs the event loop, which is what lets the pending paint happen. The condition
    // looks at the last log entry, so it holds once a paint has been noted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.log.back().rfind("card painted", 0) == 0; }));
    const Lines seen = fake.sequenceSince(mark);
    const auto closed = std::find(seen.begin(), seen.end(), "Close waited");
    // The 800 ms name and the 1000 ms pause put the end of the click at 1800. A paint during the
    // click would carry an earlier time.
    const auto painted = std::find(seen.begin(), seen.end(), "card painted at 1800");
    ASSERT_NE(closed, seen.end());
    ASSERT_NE(painted, seen.end()) << "the card is painted once the click has ended";
    // The times alone would not show the order, since Close also falls at 1800; the positions in
    // the log do.
    EXPECT_LT(closed, painted) << "nothing is painted while the click holds the thread";
    // The spy is local to this test and the card outlives it, so the filter is taken off first.
    alphabet.imgLet->removeEventFilter(&spy);
}

} // namespace
