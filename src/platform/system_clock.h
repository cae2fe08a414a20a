#pragma once

#include "util/clock.h"

namespace vorteka::platform {

// The real "now": the local wall clock, carried as a naive moment (see util/clock.h).
class SystemClock : public vorteka::Clock
{
public:
    Moment now() const override;
};

} // namespace vorteka::platform
