#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "track/level/track_enums.h"

namespace tandril {

class JsonNode;
class TandrilRunEnvironment;
struct HLSegment;

// Reads the segments document and files each segment with the environments of its theme. The main scene has one.
class BVSegmentLoader : public Component {
public:
    static inline Ref<BVSegmentLoader> m_Instance;

    // Needs the tiles loaded. Throws at the first fault, naming the document and the segment.
    static void Load(std::string_view name);
    static SegmentSpawnLoc GetSpawnLocFromName(std::string_view name);
    // The name and the bounds on when the segment may be chosen.
    static void ReadSpawnRules(const JsonNode& node, HLSegment& segment);

    // From now on the segment chooser picks from this environment's segments.
    static void SetNewEnvironment(const TandrilRunEnvironment& environment);

protected:
    void OnCreated() override;
};

}  // namespace tandril
