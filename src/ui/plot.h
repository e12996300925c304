#pragma once
// A small line graph: one polyline over a white field with a frame and centre lines. The points
// lie in 0..1 on both axes, y upward; the peer scales them to its size.
#include <string>
#include <utility>
#include <vector>

#include "ui/control.h"

namespace stickvane::ui {

struct PlotPoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const PlotPoint&) const = default;
};

class Plot : public Control {
 public:
  explicit Plot(std::string name) : Control(std::move(name), clWindow) {}

  const std::vector<PlotPoint>& Points() const { return points_; }
  void SetPoints(std::vector<PlotPoint> points) {
    if (points_ == points) return;
    points_ = std::move(points);
    if (Peer()) Peer()->StyleChanged();
  }

 private:
  std::vector<PlotPoint> points_;
};

}  // namespace stickvane::ui
