#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

// Decoration data of a box, read while authoring boxes; it has no behaviour in play.
enum class GraphicDetailPlace { Top = 0, Right = 1, Bottom = 2, Left = 3 };

struct GraphicDetailSettings {
  GraphicDetailPlace detailPlace = GraphicDetailPlace::Top;
  engine::Vec2 spawnerCenterPosition;
  engine::Vec2 spawnerSize;
  bool drawGizmos = false;
};

struct GraphicDetail {
  std::string detailSprite;  // look name
  engine::ObjectRef detail;
  GraphicDetailSettings detailSetting;
};

class BoxGraphicDetails : public engine::Component {
 public:
  std::vector<GraphicDetail> details;
};
