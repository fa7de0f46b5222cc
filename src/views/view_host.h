#pragma once
// ViewHost: what a view needs of the window it draws into. The graph window implements it, so the
// views never include a window's header.

#include <memory>

namespace plot {
class Figure;
}  // namespace plot

namespace views {

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // Reads the view settings from the window's controls into the run state, each value written
    // right after it is read, then checks the Last Time-Step. Returns false when the view must be
    // abandoned after the "Out of Range" dialog; throws when an entry's text does not convert.
    virtual bool take_view_settings(bool with_frame_interval) = 0;

    // Shows the figure on a new drawing surface over the plot area, on top of all earlier ones.
    virtual void show_figure(std::shared_ptr<plot::Figure> figure) = 0;
};

}  // namespace views
