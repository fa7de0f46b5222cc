#include "export/save_ani.h"

#include <exception>
#include <memory>

#include <QFileInfo>

#include "app/run_state.h"
#include "export/save_error.h"
#include "plot/frame_animation.h"

namespace exporting {

void save_ani(app::RunState& state, QWidget* parent, const AskFileName& ask)
{
    if (!state.ani)
        return;
    // Hold the animation: nothing the dialog's event loop runs may release it under us.
    const std::shared_ptr<plot::FrameAnimation> animation = state.ani;
    const QString path = ask(parent, {QStringLiteral("Save Animation"),
                                      QStringLiteral("%1D").arg(state.dimension),
                                      QStringLiteral("gif"),
                                      {}});
    if (path.isEmpty())
        return;

    // GIF is the only animation format; a file named otherwise would mislead whoever opens it.
    if (QFileInfo(path).suffix().toLower() != QStringLiteral("gif")) {
        show_save_error(parent, path,
                        QStringLiteral("Animations are saved as GIF only: use a name ending "
                                       "in \".gif\"."));
        return;
    }
    try {
        animation->save_gif(path, gif_fps);
    } catch (const std::exception& failure) {
        show_save_error(parent, path, QString::fromStdString(failure.what()));
    }
}

}  // namespace exporting
