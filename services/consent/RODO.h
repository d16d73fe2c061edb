#pragma once

#include "core/Observable.h"

// The game's own privacy agreement (the record's RODOAccepted), apart from the consent module's.
class RODO {
 public:
  static constexpr const char* INFO_PANEL = "RODO_Info";
  static constexpr const char* CANCEL_CONSENT_PANEL = "RODO_CancelConsent_Sucessfully";

  static inline const Observable::ClassWideEvent<> OnRodoAccepted;

  static void TryOpenRODOPanel() {}
};
