/*
 * Swaps in a message handler for the guard's lifetime: a fatal message ends the process at once,
 * while the others wait in a list that the destructor replays. The list and the previous handler
 * are shared by the whole file, so only one guard may exist at a time.
 */
#include "app/no_display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace app {
namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

std::vector<Held> held;
QtMessageHandler previous = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The only fatal message while the application object is made: no
        // platform plugin could open a display.
        std::fputs("esl-vocabulary: cannot open a display to show its screens on\n", stderr);
        // std::_Exit runs no destructors or exit handlers and may leave streams unflushed.
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.push_back({type, QByteArray(context.category ? context.category : ""), message});
}

} // namespace

NoDisplayGuard::NoDisplayGuard() { previous = qInstallMessageHandler(holdMessage); }

NoDisplayGuard::~NoDisplayGuard()
{
    qInstallMessageHandler(previous);
    // The previous handler is already back, so these messages reach it instead of being held
    // again.
    for (const Held& message : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.message);
    }
}

} // namespace app
