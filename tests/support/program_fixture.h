#pragma once

#include "app/program.h"
#include "support/fake_platform.h"
#include "ui/screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The whole program on the fake platform, on real widgets (offscreen).
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setEndOfRun([this] {
            ++ends;
            fake.log.push_back("end of run");
        });
    }

    void TearDown() override
    {
        ui::setEndOfRun([] { QCoreApplication::exit(0); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program and goes on to the menu as a user does, by
    // "Continue" on the welcome screen, and waits for the menu.  The welcome
    // screen stays beneath it.  What the welcome screen's own device was
    // told is dropped: the log, opened and heard begin with the menu's load.
    menu::FrmEng1& startOnMenu()
    {
        program.start();
        welcome::FrmWelcome* welcome = program.frmWelcome.get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(welcome));
        const auto welcomeLines = static_cast<std::ptrdiff_t>(fake.log.size());
        clickAt(*welcome, welcome->cmdContinue->geometry().center());
        menu::FrmEng1* menu = program.frmEng1.get();
        EXPECT_NE(menu, nullptr) << "\"Continue\" showed no menu";
        EXPECT_GT(static_cast<std::ptrdiff_t>(fake.log.size()), welcomeLines);
        EXPECT_EQ(fake.log.at(static_cast<std::size_t>(welcomeLines)), "Close") << "the welcome device's";
        fake.log.erase(fake.log.begin(), fake.log.begin() + welcomeLines + 1);
        fake.sound.opened.clear();
        fake.sound.heard.clear();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return *menu;
    }

    // From the start to the screen that the menu's category k opens, shown.
    template <class S>
    S& openFromMenu(std::int16_t category, ui::ScreenSlot<S>& slot)
    {
        startOnMenu().imgClass_Click(category);
        S* screen = slot.get();
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        return *screen;
    }

    // A click at a point of the screen, through its window as a user's.
    static void clickAt(ui::Screen& screen, QPoint pixel)
    {
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, pixel);
    }

    // Lays a screen out for a display of this many pixels.
    static void resizeTo(ui::Screen& screen, int width, int height)
    {
        screen.setWindowState(Qt::WindowNoState);
        screen.setGeometry(0, 0, width, height);
        QCoreApplication::processEvents();
    }

    fake::Platform fake;
    app::Program program{fake.platform};
    int ends = 0;
};
