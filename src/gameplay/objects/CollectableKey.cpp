/*
 * Names each field of the level key, in the order in which they are declared.
 */
#include "gameplay/objects/CollectableKey.h"

namespace Brimo {

void CollectableKey::DescribeFields(Fields& fields) {
    fields("difficulty", difficulty);
    fields("levelID", levelID);
    fields("triggerCollider", triggerCollider);
    fields("key", key);
    fields("aniSpeedRotate", aniSpeedRotate);
}

}  // namespace Brimo
