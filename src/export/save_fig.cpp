#include "export/save_fig.h"

#include <exception>

#include "app/run_state.h"
#include "export/save_error.h"
#include "plot/figure.h"
#include "plot/image_writer.h"

namespace exporting {
namespace {

SaveRequest fig_request(int dimension)
{
    return {QStringLiteral("Save Fig"),
            QStringLiteral("%1D").arg(dimension),
            QStringLiteral("png"),
            {QStringLiteral("PNG files (*.png)"), QStringLiteral("JPEG files (*.jpg)"),
             QStringLiteral("TIFF files (*.tif)"), QStringLiteral("All files (*.*)")}};
}

}  // namespace

void save_fig(app::RunState& state, QWidget* parent, const AskFileName& ask)
{
    if (!state.current_fig)
        return;
    // Hold the figure: nothing the dialog's event loop runs may release it under us.
    const std::shared_ptr<plot::Figure> figure = state.current_fig;
    const QString path = ask(parent, fig_request(state.dimension));
    if (path.isEmpty())
        return;

    try {
        // An extension that names no format is refused here too, naming the supported ones.
        plot::write_image(*figure, path, image_dpi);
    } catch (const std::exception& failure) {
        show_save_error(parent, path, QString::fromStdString(failure.what()));
    }
}

}  // namespace exporting
