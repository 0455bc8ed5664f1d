#pragma once

namespace engine {

/// While it lives, drawing and reading go to an off-screen texture instead of the target that was
/// current before. Does nothing without a `Gpu`.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

private:
    unsigned name_ = 0;
    unsigned texture_ = 0;
    int previous_ = 0;
};

} // namespace engine
