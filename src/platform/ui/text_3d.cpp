#include "platform/ui/text_3d.h"

#include "platform/ui/internal/painter.h"

namespace vant {

void Text3D::onWake() {
    renderer_ = object().add<FlatRenderer>();
    renderer_->paint = [self = Ref(this)](FlatDrawing& drawing) {
        if (!self || !self->isRunning()) return;
        ui::Painter painter(drawing, {});
        self->paint(painter, {self->box * -0.5f, self->box});
    };
}

void Text3D::onLateFrame() {
    // Generous, since it only decides whether a camera bothers to draw the text.
    const Vec2 reach = box * 0.5f + measure(box.x);
    renderer_->area = {-reach, reach * 2.0f};
    renderer_->lit = lit;
}

}  // namespace vant
