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

    // Shows the menu as the program's start does, and waits for it.
    menu::FrmEng1& startOnMenu()
    {
        program.start();
        menu::FrmEng1* menu = program.frmEng1.get();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return *menu;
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
