// The help dialog over the menu, on real widgets with the recording sound fake.
#include "menu/frm_help.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace {

using Lines = std::vector<std::string>;

// A full-screen screen with a ticking timer, lying beneath the menu.
class TickingScreen : public ui::Screen {
public:
    // The timer is a child of the screen and fires every 20 ms while events are processed, so a
    // rising count shows that the event loop still serves screens under a modal dialog.
    TickingScreen()
        : ui::Screen({.caption = QStringLiteral("Beneath"),
                      .design = {1140, 1515, 8190, 5235},
                      .border = ui::Border::None,
                      .state = ui::WindowState::Maximized,
                      .taskBarButton = false,
                      .background = QColor(255, 255, 255),
                      .font = std::nullopt,
                      .programIcon = false}),
          timer(new ui::Timer(this, 20))
    {
        // The callback captures this, which is sound because the timer is owned by the screen and
        // goes with it.
        timer->onTimer = [this] { ++ticks; };
    }
    ui::Timer* timer;
    int ticks = 0;
};

// The click on Help does not return while the dialog is up, so checks on the open dialog have to
// run from inside its event loop. withHelp arranges that for every test here.
class HelpTest : public ProgramTest {
protected:
    // Clicks "Help" on the menu and runs `whileOpen` on the dialog from
    // inside its modal display.  True when `whileOpen` closed the dialog
    // itself; otherwise it is destroyed afterwards so that the click returns.
    bool withHelp(menu::FrmEng1& menu, const std::function<void(menu::FrmHelp&)>& whileOpen)
    {
        bool closedByCase = false, ran = false;
        // Queued before the click, since nothing after the click runs until the dialog has gone.
        // The zero delay makes it fire as soon as the modal loop processes events.
        QTimer::singleShot(0, [&] {
            ran = true;
            menu::FrmHelp* dialog = program.frmHelp.get();
            EXPECT_NE(dialog, nullptr) << "Help shows the dialog at once";
            if (!dialog)
                return;
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            whileOpen(*dialog);
            // Read from the program's own holder, not from the dialog, which may no longer exist
            // after whileOpen.
            closedByCase = program.frmHelp.get() == nullptr;
            // Without this a dialog left open would keep the modal loop running and the test would
            // hang.
            if (!closedByCase)
                ui::destroy(*dialog);
        });
        clickAt(menu, menu.cmdHelp->geometry().center());
        EXPECT_TRUE(ran) << "the click on Help returned before the dialog was shown";
        EXPECT_EQ(program.frmHelp.get(), nullptr) << "the click on Help returns only once the dialog is gone";
        return closedByCase;
    }
};

TEST_F(HelpTest, TheDialogAsDesigned)
{
    menu::FrmEng1& menu = startOnMenu();
    const bool closed = withHelp(menu, [&](menu::FrmHelp& help) {
        EXPECT_EQ(help.windowTitle(), "Help");
        EXPECT_TRUE(help.isModal());
        EXPECT_FALSE(help.isMaximized() || help.isFullScreen());
        // Its inner area at 1140, 1515 and 6525 x 3255 twips, wherever the
        // menu is and whatever the display's size.
        EXPECT_EQ(help.geometry(), QRect(76, 101, 435, 217));
        EXPECT_EQ(help.minimumSize(), help.maximumSize()) << "the user cannot resize it";
        const Qt::WindowFlags flags = help.windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags & Qt::FramelessWindowHint);
        EXPECT_TRUE(help.traits().taskBarButton);
        EXPECT_EQ(help.palette().color(QPalette::Window), QColor(255, 255, 192));
        EXPECT_EQ(help.font(), QApplication::font()) << "the toolkit's own font";

        EXPECT_EQ(help.Label1->caption(), "Click on the images to hear the pronunciation for the words.");
        EXPECT_EQ(help.Label1->geometry(), QRect(56, 40, 337, 97));
        EXPECT_EQ(help.Label1->palette().color(QPalette::Window), QColor(255, 255, 255));
        const auto* text = help.Label1->findChild<QLabel*>();
        // A failed ASSERT leaves only this lambda. withHelp then destroys the dialog, so the click
        // still returns.
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->wordWrap());
        EXPECT_EQ(text->alignment(), Qt::AlignTop | Qt::AlignLeft);
        // 12 points x 96 / 72 = 16 pixels.
        EXPECT_EQ(help.Label1->font().pixelSize(), 16) << "12 points at 96 dpi";
        EXPECT_FALSE(help.Label1->font().bold());

        EXPECT_EQ(help.Command1->text(), "OK");
        EXPECT_EQ(help.Command1->geometry(), QRect(184, 160, 57, 25));
        EXPECT_EQ(help.Command1->palette().color(QPalette::Button), QColor(255, 255, 255));
        EXPECT_EQ(QApplication::focusWidget(), help.Command1) << "OK has the focus when the dialog opens";
        // A default button would be pressed by Enter even without the focus, which the dialog must
        // not allow.
        EXPECT_FALSE(help.Command1->isDefault() || help.Command1->autoDefault());
        for (QWidget* child : help.findChildren<QWidget*>()) {
            if (child != help.Command1) {
                EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << "only OK takes the focus";
            }
        }

        // This has to come last, because help may be a dangling reference once OK is clicked.
        clickAt(help, help.Command1->geometry().center());
    });
    EXPECT_TRUE(closed) << "OK destroys the dialog";
}

TEST_F(HelpTest, WhileOpenTheMenuTakesNoInputAndTimersBeneathKeepTicking)
{
    // Displayed before the menu so that it lies beneath it, and declared outside the lambda so
    // that it outlives the dialog.
    TickingScreen beneath;
    ui::display(beneath);
    menu::FrmEng1& menu = startOnMenu();
    // With real clips in place, a click that got through to the menu would be heard as well as
    // logged.
    fake.sound.addClip("class0.wav", 300);
    fake.sound.addClip("class1.wav", 300);
    const std::size_t logBefore = fake.log.size();

    withHelp(menu, [&](menu::FrmHelp& help) {
        const int ticks = beneath.ticks;
        for (std::int16_t k : {0, 1, 2, 4, 6})
            clickAt(menu, menu.imgClass[k].geometry().center());
        clickAt(menu, menu.cmdHelp->geometry().center());
        clickAt(menu, menu.cmdExit->geometry().center());
        // 150 ms leave room for about seven ticks of 20 ms; asking for only three or more
        // tolerates a slow machine.
        QTest::qWait(150);
        EXPECT_GT(beneath.ticks, ticks + 2) << "the timer beneath ticks while the dialog is open";
        EXPECT_EQ(fake.log.size(), logBefore) << "no clip is asked for";
        EXPECT_EQ(program.frmFruits.get(), nullptr);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(program.frmHelp.get(), &help) << "a second Help cannot happen";
        EXPECT_EQ(ui::liveScreens().back(), &help);
        clickAt(help, help.Command1->geometry().center());
    });

    // The menu takes input again.
    clickAt(menu, menu.imgClass[0].geometry().center());
    // Exactly one clip heard also shows that the clicks made under the dialog were dropped, not
    // kept and delivered after it closed.
    ASSERT_EQ(fake.sound.heard.size(), 1u);
    EXPECT_EQ(fake.sound.heard[0].file, "class0.wav");
    EXPECT_NE(program.frmFruits.get(), nullptr);
}

TEST_F(HelpTest, EscapeAndEnterWithoutFocusLeaveItOpen)
{
    menu::FrmEng1& menu = startOnMenu();
    const bool closed = withHelp(menu, [&](menu::FrmHelp& help) {
        QTest::keyClick(help.Command1, Qt::Key_Escape);
        EXPECT_NE(program.frmHelp.get(), nullptr) << "Escape";
        // With OK unfocused, the keys go to the dialog itself, where a standard Qt dialog would
        // close on Escape.
        help.Command1->clearFocus();
        QTest::keyClick(&help, Qt::Key_Return);
        QTest::keyClick(&help, Qt::Key_Enter);
        QTest::keyClick(&help, Qt::Key_Escape);
        EXPECT_NE(program.frmHelp.get(), nullptr) << "Enter with no button focused";
        EXPECT_TRUE(help.isVisible());
    });
    // False means that no key closed the dialog and withHelp had to destroy it.
    EXPECT_FALSE(closed);
}

TEST_F(HelpTest, OkOrTheCloseBoxEndsEachShowingAndTheNextIsANewDialogAlike)
{
    menu::FrmEng1& menu = startOnMenu();
    const std::size_t logBefore = fake.log.size();

    struct Way {
        const char* name;
        std::function<void(menu::FrmHelp&)> close;
    };
    // OK comes round again at the end, to show that a showing ended by the close box or the
    // keyboard leaves nothing behind that changes a later one.
    const Way ways[] = {
        {"OK", [](menu::FrmHelp& help) { clickAt(help, help.Command1->geometry().center()); }},
        {"close box", [](menu::FrmHelp& help) { help.close(); }},
        {"focused OK from the keyboard", [](menu::FrmHelp& help) { QTest::keyClick(help.Command1, Qt::Key_Space); }},
        {"OK again", [](menu::FrmHelp& help) { clickAt(help, help.Command1->geometry().center()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A QPointer turns null when its object is deleted, so it can be asked about the dialog
        // after its end, unlike a plain pointer.
        QPointer<menu::FrmHelp> shown;
        QRect place;
        QString text;
        const bool closed = withHelp(menu, [&](menu::FrmHelp& help) {
            shown = &help;
            // Place and text are copied while the dialog lives, then compared after it has gone.
            place = help.geometry();
            text = help.Label1->caption();
            EXPECT_EQ(QApplication::focusWidget(), help.Command1);
            way.close(help);
            // The toolkit's own processing of the key or click may already
            // have deleted the dialog.
            EXPECT_TRUE(shown.isNull() || !shown->isVisible());
        });
        EXPECT_TRUE(closed);
        // In twips the design says 1140, 1515, 6525 x 3255; divided by 15 that is 76, 101, 435 x
        // 217.
        EXPECT_EQ(place, QRect(76, 101, 435, 217));
        EXPECT_EQ(text, "Click on the images to hear the pronunciation for the words.");
        // Qt puts off deleteLater until control is back in a suitable event loop, so the pending
        // deletions are carried out here before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull()) << "nothing of a dialog outlives its showing";
        EXPECT_EQ(ui::liveScreens().back(), &menu);
    }
    // Comparing the new log lines themselves, not just their number, makes a failure print the
    // stray commands.
    EXPECT_EQ(Lines(fake.log.begin() + static_cast<std::ptrdiff_t>(logBefore), fake.log.end()), Lines{})
        << "the shared sound device is never touched";
    EXPECT_EQ(ends, 0);
}

} // namespace
