#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/controller.h"

namespace nuvi::anim {

/// The keys of a map in content.
using Fields = std::map<std::string, Node>;

Fields FieldsOf(const Node& node);
/// The items of a list, or the node itself.
std::vector<Node> OneOrMany(const Node& node);

/// Runs `read`, and reports a fault in a phrase as one of `node`.
template <class Read>
auto ReadAt(const Node& node, Read read) {
    try {
        return read();
    } catch (const PhraseError& error) {
        node.Fail(error.what());
    }
}

/// Turns the poses, keys, swings and blends of states into tracks and cues, and adds the channels and effects that
/// they need to the controller.
class ClipReader {
public:
    /// Reads every pose, so that a fault shows also in one that no state uses yet.
    ClipReader(AnimatorController& controller, Fields poses, Fields verbs);

    /// Whether this reader knows the key of a state.
    static bool Reads(const std::string& key);
    void Read(const Fields& fields, State& state);

private:
    /// What stands behind a time.
    struct Moment {
        float at = 0;
        Pose pose;
        Ease ease = Ease::Linear;
    };
    struct Row {
        float at = 0;
        std::vector<Moment> moments;
    };

    Pose NamedPose(const std::string& name);
    Pose ReadPose(const Node& node);
    void StackClause(Pose& pose, const std::string& clause, const Node& source, bool swing);
    bool ReadEvent(const std::string& clause, const Node& source, float time);
    std::vector<Moment> ReadMoments(const Fields& fields, Ease ease, bool isTime);
    void ReadLength(const Fields& fields, const std::vector<std::vector<Moment>>& timelines);
    void ReadBlend(const std::string& parameters, const Node& node);
    void ReadWave(Wave::Shape shape, const Node& node);
    void AddCurves(const std::vector<Row>& rows, const Curve& axes);
    Track& TrackFor(const Target& target, const Setting& setting);
    Change ChangeOf(const Target& target, const Setting& setting);

    AnimatorController& controller_;
    Fields poseNodes_;
    Fields verbs_;
    std::map<std::string, Pose> poses_;
    std::set<std::string> posesBeingRead_;
    std::vector<Node> sources_;
    std::map<Target, int> channels_;
    State* state_ = nullptr;
    bool mirror_ = false;
};

}  // namespace nuvi::anim
