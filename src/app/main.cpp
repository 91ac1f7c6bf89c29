#include "app/no_display.h"
#include "app/program.h"
#include "app/real_platform.h"
#include "sound/sdl_audio.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    std::unique_ptr<QApplication> application;
    {
        app::NoDisplayGuard guard;
        application = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("esl-vocabulary"));
    QApplication::setDesktopFileName(QStringLiteral("esl-vocabulary"));
    // The run ends when the screens say so, not when the toolkit counts no
    // window left.
    QApplication::setQuitOnLastWindowClosed(false);

    sound::SdlAudio audio;
    app::SleepPause pause;
    app::SteadyClock clock;
    app::Platform platform{audio, pause, clock, app::executableDirectory()};

    const int status = [&] {
        app::Program program(platform);
        program.start();
        const int rc = QApplication::exec();
        // Screens closed at the end of the run go now, while the sound
        // output they played on is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return rc;
    }();
    return status;
}
