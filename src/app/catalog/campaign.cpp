#include "app/catalog/catalog.h"
#include "campaign/tutorial/activity_tutorial_hand.h"
#include "engine/assets/template.h"

namespace zv {

void RegisterCampaign() { AddTemplate<ActivityTutorialHand>(NameOf(ActivityType::activity_tutorial_hand)); }

}  // namespace zv
