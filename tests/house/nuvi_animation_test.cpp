#include "activities/bath/drag_shower.h"
#include "activities/make_up/make_up_case.h"
#include "activities/playground/music_room.h"
#include "house/character/character_audio.h"
#include "house/character/punch_control.h"
#include "house/pets/pet_character.h"
#include "platform/anim/controller.h"
#include "platform/scene/builder.h"
#include "platform/scene/event.h"
#include "support/code_scan.h"
#include "support/house_test.h"

namespace nuvi {
namespace {

class NuviAnimation : public HouseTest {
protected:
    /// Whether she gets into a state that `wanted` accepts within so many seconds.
    bool Reaches(const std::function<bool(const std::string&)>& wanted, float seconds) {
        for (float passed = 0; passed < seconds && !wanted(HerState()); passed += 0.1f) Play(0.1f);
        return wanted(HerState());
    }
    bool Reaches(const char* state, float seconds) {
        return Reaches([&](const std::string& now) { return now == state; }, seconds);
    }
    void EnterContent() {
        StoreNeeds(80, 80, 80, 80);
        EnterHouse();
    }
};

TEST_F(NuviAnimation, EveryVariantOfEveryReactionHasAStateOfItsOwnThatEndsInAnIdle) {
    struct Case {
        std::string idle, variant, trigger;
        int variants;
    };
    const Case cases[] = {{"Normal_Iddle", "Normal", "Normal", 4},
                          {"Kitchen_Iddle", "Kitchen", "Kitchen", 4},
                          {"Sad_Iddle", "Sad", "Sad", 2},
                          {"DirtyIddle", "Dirty", "Dirty", 3},
                          {"DirtyIddle", "DirtySad", "DirtySad", 3},
                          {"Teeth_Iddle", "Teeth", "Teeth", 2},
                          {"SleepKitchenIddle", "KitcSlepy", "KitcSlepy", 3},
                          {"SleepDirtyIddle", "DirtySlepy", "DirtySlepy", 3},
                          {"SleepTeethIddle", "TethSlepy", "TethSlepy", 3},
                          {"Bedroom_Iddle", "Sleepy", "Seepy", 5},
                          {"Normal_Bedroom", "BNormal", "BNormal", 5}};
    EnterContent();
    Animator& anim = *house::Heroine().Anim;
    anim.speed = 5;
    std::set<std::string> seen;
    for (const Case& reaction : cases) {
        for (int variant = 0; variant < reaction.variants; ++variant) {
            SCOPED_TRACE(fmt::format("{} {}", reaction.variant, variant));
            Play(0.15f);  // Her own draw comes first.
            anim.Restart(reaction.idle);
            anim.SetInt(reaction.variant + "_Int", variant);
            anim.SetTrigger(reaction.trigger + "_Trigg");
            ASSERT_TRUE(Reaches([&](const std::string& now) { return now != reaction.idle; }, 2));
            EXPECT_TRUE(seen.insert(HerState()).second);
            ASSERT_TRUE(Reaches("Normal_Iddle", 2));
        }
    }
}

TEST_F(NuviAnimation, SheGetsUpFromEveryFallEvenOneCutShort) {
    EnterContent();
    for (const std::string interruption : {"", "", "Tickeling", "Potion"}) {
        for (int tap = 0; tap < 4; ++tap) Touch("HeadCollider");
        ASSERT_TRUE(*PunchControl::IsFalled);
        if (!interruption.empty()) house::Heroine().PlayAnim(interruption);
        EXPECT_TRUE(Reaches("Normal_Iddle", 5));
        EXPECT_FALSE(*PunchControl::IsFalled) << interruption;
    }
}

TEST_F(NuviAnimation, TheHoleClosesWhenSheIsPokedOutOfHerGag) {
    EnterContent();
    house::Heroine().PlayAnim("Normal_Hole");
    Play(0.8f);
    const Ref<Object> hole = house::Rooms().Owner().Find("Hole");
    ASSERT_TRUE(hole->IsActive());
    Touch("HeadCollider");
    Play(0.6f);
    EXPECT_FALSE(hole->IsActive());
}

// Lights out while she is hungry or not tired: she will not sleep, but the light stays off, and she rests all the
// same, until the child switches it on. So too when the game starts with her so.
TEST_F(NuviAnimation, LightsOutSheRefusesToSleepInTheDarkAndRestsUntilTheLightIsOn) {
    struct Case {
        std::array<float, 4> needs;
        /// How her idle awake begins: in the bed view, an idle of her own.
        std::string awake;
    };
    for (const auto& [needs, awake] : {Case{{80, 15, 80, 30}, "Kitchen_Iddle"}, Case{{80, 80, 80, 70}, "Normal_"}}) {
        for (const bool restored : {false, true}) {
            Restart();
            StoreNeeds(needs[0], needs[1], needs[2], needs[3]);
            if (restored) Prefs().SetInt("IsSleeping", 1);
            EnterHouse();
            if (!restored) house::Needs().Toggle();
            ASSERT_EQ(HerState(), "Light_On") << awake;
            EXPECT_FALSE(house::Needs().Cloud->ActiveSelf()) << "no dream while she is awake";
            const float rested = house::Needs().Of(Need::Energy);
            EXPECT_FALSE(
                Reaches([](const std::string& state) { return state == "Normal_Iddle" || state == "SleepIddle"; }, 35))
                << awake << restored;
            EXPECT_TRUE(*ValueManager::IsSleeping) << restored;
            EXPECT_EQ(Prefs().GetInt("IsSleeping"), 1);
            EXPECT_GT(house::Needs().Of(Need::Energy), rested);
            house::Needs().Toggle();
            EXPECT_FALSE(*ValueManager::IsSleeping);
            EXPECT_TRUE(Reaches([&](const std::string& state) { return state.starts_with(awake); }, 4))
                << awake << restored;
        }
    }
}

// The dream over her bed tells that she sleeps: it shows when she falls asleep, and when the game starts with her
// asleep, and goes when she wakes.
TEST_F(NuviAnimation, TheDreamShowsWhileSheSleeps) {
    StoreNeeds(80, 80, 80, 30);
    EnterHouse();
    house::Needs().Toggle();
    EXPECT_TRUE(house::Needs().Cloud->ActiveSelf());
    Restart();
    EnterHouse();
    EXPECT_TRUE(house::Needs().Cloud->ActiveSelf()) << "restored asleep";
    house::Needs().Toggle();
    EXPECT_FALSE(house::Needs().Cloud->ActiveSelf());
}

// A state that the code names and no set of hers has stops her where she stands. The journeys find only the ones
// that they reach, so this reads the code for every state it names outright.
TEST_F(NuviAnimation, EveryStateTheCodeNamesIsInOneOfHerSetsOrHerPets) {
    EnterContent();
    std::vector<Asset<AnimatorController>> sets{LoadAsset<AnimatorController>("pets/house")};
    for (const auto& [set, controller] : house::Heroine().AnimControllers) sets.push_back(controller);
    const auto known = [&](const std::string& state) {
        return std::ranges::any_of(sets, [&](const Asset<AnimatorController>& controller) {
            return std::ranges::any_of(controller->layers, [&](const anim::Layer& layer) { return layer.Find(state); });
        });
    };
    std::vector<NamedInCode> states = FindInCode(std::regex(R"re((?:\.|->)PlayAnim\("([^"]+)")re"));
    // Either side of a choice, `PlayAnim(won ? "Contest_Win" : "Contest_Lose")`, and the calls that content makes.
    std::vector<NamedInCode> chosen = FindInCode(std::regex(R"re(PlayAnim\([^;"]*\?\s*"([^"]+)")re"));
    std::ranges::move(FindInCode(std::regex(R"re(PlayAnim\([^;"]*\?\s*"[^"]*"\s*:\s*"([^"]+)")re")),
                      back_inserter(chosen));
    std::ranges::move(FindInContent(std::regex(R"re(CharacterControll\.PlayAnim (\w+))re")), back_inserter(chosen));
    EXPECT_GT(chosen.size(), 15u);
    std::ranges::move(chosen, back_inserter(states));
    for (const auto& [state, file] : states) EXPECT_TRUE(known(state)) << state << " in " << file;
    EXPECT_GT(states.size(), 50u);
}

// A state that none of her sets has is an error that says where it was asked for, in the code or in the content; one
// that only her set of now lacks is left, as her sets differ from room to room.
TEST_F(NuviAnimation, AStateThatNoneOfHerSetsHasIsAnErrorThatSaysWhereItWasAskedFor) {
    EnterContent();
    CharacterControll& her = house::Heroine();
    const int line = __LINE__ + 2;
    try {
        her.PlayAnim("Dancng");
        ADD_FAILURE() << "a state that she has not was played";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("tests/house/nuvi_animation_test.cpp:{}", line)));
        EXPECT_THAT(error.what(), testing::HasSubstr("'Dancng'"));
    }
    const std::string showering = DragShower::StateOf(DragShower::Water::Hot, "_Start");
    ASSERT_FALSE(her.Anim->HasState(showering));
    EXPECT_NO_THROW(her.PlayAnim(showering)) << "a state of her set in the bath, asked for in the living room";

    const Node call = Node::Parse("CharacterControll.PlayAnim Dancng 0.1 0 0", "typo.yaml");
    Content::CheckDeeply([&] { Action(call, {&her.Owner()}); });
    EXPECT_THAT(ScriptErrors(), testing::ElementsAre(testing::HasSubstr("typo.yaml:1: none of the animations")));
}

// The states that the code makes from a pattern, each in the set that is hers where it is played.
TEST_F(NuviAnimation, EveryStateTheCodeMakesFromAPatternIsInTheSetThatPlaysIt) {
    EnterContent();
    const auto& sets = house::Heroine().AnimControllers;
    const auto expectIn = [](const AnimatorController& set, const std::string& state, std::string_view where) {
        EXPECT_TRUE(set.layers.front().Find(state)) << state << " in the set of " << where;
    };
    const auto pet = LoadAsset<AnimatorController>("pets/house");
    for (int tap = 1; tap <= PunchControl::kTapsBeforeFall; ++tap) {
        expectIn(*sets.at(AnimSet::House), PunchControl::HeadState(tap), "the house");
        expectIn(*pet, PunchControl::HeadState(tap + 1), "the pet");
    }
    for (const auto leg : {PunchControl::Part::LegL, PunchControl::Part::LegR}) {
        for (const bool first : {true, false})
            expectIn(*sets.at(AnimSet::House), PunchControl::LegState(leg, first), "the house");
    }
    for (int dance = 1; dance <= MusicRoomManager::kDances; ++dance) {
        expectIn(*sets.at(AnimSet::Music), MusicRoomManager::DanceState(dance), "the music room");
    }
    for (const auto water : {DragShower::Water::Normal, DragShower::Water::Hot, DragShower::Water::Cold}) {
        for (const char* phase : {"_Start", "_Iddle", "_End"}) {
            expectIn(*sets.at(AnimSet::Bath), DragShower::StateOf(water, phase), "the bath");
        }
    }
    // A make-up tool plays its class as a state while it paints.
    const auto salon = Builder::BuildScene("MakeUppp");
    int tools = 0;
    for (const Ref<Object>& root : salon->roots) {
        for (const Ref<MakeUpDrag>& tool : root->GetAllInTree<MakeUpDrag>()) {
            expectIn(*sets.at(AnimSet::MakeUp), std::to_string(tool->What), "the salon");
            ++tools;
        }
    }
    EXPECT_GT(tools, 4);
}

// An event names its clip by the place in one of the speaker's sets, and a place beyond the set plays nothing. The
// content check cannot see that, since the sets belong to the character and not to the animation.
TEST_F(NuviAnimation, EveryVoiceEventOfHersAndOfEveryPetPlaysAClip) {
    EnterContent();
    std::vector<Ref<Object>> speakers{house::Heroine().Owner()};
    for (const Pet& pet : LoadAsset<PetScriptableCollection>("pets/catalogue")->Pets) {
        speakers.push_back(pet.Prefab.Make());
    }
    int events = 0;
    for (const Ref<Object>& speaker : speakers) {
        CharacterAudio& voice = *speaker->Get<CharacterAudio>();
        for (const auto& [set, controller] : speaker->Get<CharacterControll>()->AnimControllers) {
            for (const anim::Effect& effect : controller->effects) {
                if (!effect.what.text.starts_with("CharacterAudio.Play")) continue;
                voice.StopAll();
                Action(effect.what.AsNode(), {speaker.Pointer()})();
                EXPECT_TRUE(voice.IsSpeaking()) << speaker->name << ": " << effect.what.source.Where();
                ++events;
            }
        }
    }
    EXPECT_GT(events, 150);
}

}  // namespace
}  // namespace nuvi
