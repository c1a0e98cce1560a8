#pragma once

// The whole UI kit, for a view's source file; docs/ui-kit.md is its guide. Each builder makes a named child of
// `parent`, centred and at a size that suits it. The kit takes finished strings and sprites, and knows no game service.

#include "ui/kit/basics.h"
#include "ui/kit/buttons.h"
#include "ui/kit/inputs.h"
#include "ui/kit/names.h"
#include "ui/kit/panels.h"
#include "ui/kit/plaques.h"
#include "ui/kit/progress_bar.h"
