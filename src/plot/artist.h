#pragma once
// Artist: something an axes draws. Artists are owned by their axes and drawn in the order they
// were added (text boxes last, over the data). Setters validate their arguments and throw
// std::invalid_argument for bad ones, so drawing never fails.

namespace plot {

class Renderer;

class Artist {
public:
    virtual ~Artist() = default;
    virtual void draw(Renderer& renderer) const = 0;
};

}  // namespace plot
