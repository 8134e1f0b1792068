// These headers have no source file and nothing else includes them. This keeps them compiling.
#include "foundation/extensions/float_events.h"
#include "menus/widgets/picture_holders.h"
#include "platform/network/social_user.h"
#include "progression/legacy/chest_records.h"
#include "progression/legacy/interface_holders.h"
#include "progression/legacy/text_values.h"
#include "progression/record/price_tables.h"
