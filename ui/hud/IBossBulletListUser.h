#pragma once

class UI_BulletsList;

// A boss that takes over the ammunition row for its own stages.
class IBossBulletListUser {
 public:
  virtual ~IBossBulletListUser() = default;
  virtual void SetBulletList(UI_BulletsList& bulletList) = 0;
};
