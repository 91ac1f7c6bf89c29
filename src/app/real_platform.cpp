/*
 * Backs the platform with the standard thread sleep, the steady clock and Qt's application path.
 */
#include "app/real_platform.h"

#include <QCoreApplication>
#include <thread>

namespace app {

void SleepPause::hold(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

float SteadyClock::seconds()
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<float>(elapsed.count());
}

// Qt can answer this only once the application object exists.
std::string executableDirectory() { return QCoreApplication::applicationDirPath().toStdString(); }

} // namespace app
