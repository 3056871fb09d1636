/*
 * Runs the live task set: it builds a row for each task, counts reports, and sends the child to
 * the place where a task is done. Report passes to SendMessagee, which lets Task::Check count,
 * save and pay, then redraws the row and, on completion, opens the list through WaitCall. A tap on
 * a row goes through AdListener to WaitSec, which picks one of the launch sequences. Rows and
 * tasks share one index, which also forms the save key, so the order of ListOfTasks must stay
 * stable while a set is live.
 */
#include "progress/tasks/task_currect.h"

#include "house/activity_link.h"
#include "house/character/character_controll.h"
#include "house/control_scripts.h"
#include "house/rooms/room_manager.h"
#include "house/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/wheels/spinner_control.h"
#include "services/bridge/ads.h"
#include "services/panel.h"
#include "services/saved.h"
#include "services/scene_names.h"
#include "services/scene_utilities/delays.h"
#include "services/text/text_manager.h"

namespace nuvi {
namespace {

constexpr int kTickChild = 5;

/// The kinds of task that each mini-game serves, by its place in the house's list.
const std::array<std::vector<std::string_view>, scene::kMiniGames.size()> kMiniGameKinds{{
    {"spiral", "spiral2", "spiral3"},
    {"ring", "ring2"},
    {"desertsurf", "desertsurf2", "desertsurf3"},
    {"desserchef", "desserchef2"},
    {"spaceranger", "spaceranger2"},
    {"jumptop", "jumptop2", "jumptop3"},
    {"flyingfruit", "flyingfruit2", "flyingfruit3"},
    {"riduvezoro", "riduvezoro2", "riduvezoro3"},
}};

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold.
std::string Lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Shared by the launches that lead to a room and not to a mini-game, hence the 0 saved under
// kMiniGame, where LaunchMiniGame saves 1.
Sequence LeaveListFor(RoomId room) {
    house::Ui().EDToDoList(false);
    house::Ui().MiniGamePanel->SetActive(false);
    Saves().SetInt(key::kMiniGame, 0);
    house::Rooms().GoToRoom(room);
    UIManager::SetModal(false);
    co_await RealSeconds(0.1f);
}

}  // namespace

void TaskCurrect::Describe(Schema<TaskCurrect>& schema) {
    NUVI_FIELDS(schema, ListOfTasks, Prefab, Line);
    NUVI_OPERATIONS(schema, SendMessagee, CheckCount, CallToDo, AdListener);
}

std::string TaskCurrect::ProgressKey(int order) { return fmt::format("Task{}", order); }

std::string TaskCurrect::TitleKey(int title) { return fmt::format("TASK {}", title); }

void TaskCurrect::OnBuilt() {
    // rows_ has room for kMostTasks entries, and MainTaskManager deletes that many progress keys
    // when the set changes.
    if (ListOfTasks.size() > kMostTasks) throw std::runtime_error("a task set holds at most seven tasks");
    for (Task& task : ListOfTasks) {
        // Values.front() is read without a check wherever progress is compared or drawn.
        if (task.Values.empty()) throw std::runtime_error("a task needs a threshold");
        // SendMessagee lowers the reported kind in the same way, and the tables of kinds are in
        // lower case, so later comparisons can be exact.
        task.WhatCollect = Lowered(task.WhatCollect);
    }
}

void TaskCurrect::OnCreate() {
    // The first set to find the reference empty takes it; a later one leaves it alone and gets no
    // reports through Report.
    if (!instance) instance = this;
}

void TaskCurrect::OnEnable() {
    for (int order = 0; order < std::ssize(ListOfTasks); ++order) {
        // Lines go between rows only: three tasks get two.
        if (order > 0) CreateLine();
        CreatePrefab(order);
    }
    CheckCount();
    // A ball of the claw that a kill took before it was counted.
    if (Saves().Has(key::kBallToCount)) {
        // The mark goes before the report, so the ball is counted once. The rows must exist by
        // now, since a report that completes a task ticks its row.
        Saves().Delete(key::kBallToCount);
        SendMessagee("catch", 1);
    }
}

void TaskCurrect::CreateLine() { Line.Make(house::Ui().CaseForTask); }

void TaskCurrect::CreatePrefab(int i) {
    Task& task = ListOfTasks.at(i);
    task.HowMuchHave = std::max(Saves().GetInt(ProgressKey(i)), 0);
    // A task already done in the save counts as offered, so its ticked row stays in view. With a
    // threshold of 3, a saved 3 is done, while a saved 1 leaves the offer to CheckState. No reward
    // is paid here.
    task.IsCollected = task.CanUse = task.HowMuchHave >= task.Values.front();
    if (!task.IsCollected) task.CheckState();

    rows_.at(i) = Prefab.Make(house::Ui().CaseForTask, [&](Object& row) {
        row.name += std::to_string(i);
        // Staggers the rows: the first has no delay, the third 0.4.
        row.Get<DelayAnimator>()->Delay = 0.2f * static_cast<float>(i);
        const std::string title = TitleKey(task.OrderTranslate);
        row.Child(0)->Get<Text>()->text = TextManager::GetText(title);
        row.Child(0)->Get<tx_LOC>()->STRING = title;
        row.Child(1)->Child(0)->Child(0)->Get<Image>()->sprite = task.ImageToSet[0];
        row.Child(kTickChild)->SetActive(false);
        // The kind is copied into the handler, and the handler is tied to this, which lets TickRow
        // remove it later.
        row.Get<Button>()->click.Add(this, [this, kind = task.WhatCollect] { AdListener(kind); });
    });
    if (task.IsCollected) TickRow(i);
    ShowProgress(i);
    ShowReward(i);
    // A task that is not offered keeps a hidden row, so row and task indices still match.
    rows_[i]->SetActive(task.CanUse);
}

void TaskCurrect::ShowRewards() {
    // A done row keeps the item that it showed as it was given. One whose reward she has got meanwhile, as by buying
    // the last item of its class, is put away, as the list's start puts it away: it would show a thing and give none.
    for (int order = 0; order < std::ssize(ListOfTasks); ++order) {
        Task& task = ListOfTasks[order];
        if (!rows_.at(order) || task.IsCollected) continue;
        if (task.CanUse && !task.HasSomethingToGive()) {
            task.CanUse = false;
            rows_[order]->SetActive(false);
        }
        ShowReward(order);
    }
    // Hiding a row lowers the number of open tasks.
    CheckCount();
}

void TaskCurrect::ShowReward(int order) {
    rows_[order]->Child(2)->Child(0)->Child(0)->Get<Image>()->sprite = ListOfTasks.at(order).RewardPicture();
}

void TaskCurrect::ShowProgress(int order) {
    const Task& task = ListOfTasks.at(order);
    for (const char* part : {"Track", "Progress"}) rows_[order]->Find(part)->SetActive(!task.IsCollected);
    // The ring shows the share of the threshold reached: 3 of 4 fills 0.75. The divisor is at
    // least 1, so a threshold of 0 cannot divide by zero, and progress past the threshold stays at
    // a full ring.
    rows_[order]->Find("Progress")->Get<Image>()->fill =
        Clamp01(static_cast<float>(task.HowMuchHave) / static_cast<float>(std::max(task.Values.front(), 1)));
}

void TaskCurrect::TickRow(int order) {
    rows_[order]->Child(kTickChild)->SetActive(true);
    const Ref<Button> button = rows_[order]->Get<Button>();
    button->click.Remove(this);
    button->interactable = false;
}

void TaskCurrect::Report(const std::string& what, int add) {
    if (instance) instance->SendMessagee(what, add);
}

void TaskCurrect::SendMessagee(const std::string& what, int add) {
    log::Debug("what: {}", what);
    // The first task of the kind takes the report; a second one of the same kind in the set would
    // not hear of it.
    const auto task = std::ranges::find(ListOfTasks, Lowered(what), &Task::WhatCollect);
    const int order = static_cast<int>(task - ListOfTasks.begin());
    if (task == ListOfTasks.end()) return;
    const bool completed = task->Check(add, order);
    // There may be no row yet if a report comes before OnEnable has built the list.
    if (rows_[order]) ShowProgress(order);
    if (!completed) return;
    TickRow(order);
    CallToDo();
    Ads::Flurry2("TaskCollected", task->WhatCollect);
}

Sequence TaskCurrect::CheckCountt() {
    // The tasks are counted after the wait, so the number reflects changes made during it.
    co_await Seconds(0.8f);
    const auto open =
        std::ranges::count_if(ListOfTasks, [](const Task& task) { return task.CanUse && !task.IsCollected; });
    Text& number = *house::Ui().CountTasksText;
    number.Owner().Parent()->SetActive(open > 0);
    number.text = std::to_string(open);
}

// Shows the list after a completed task. The reward has already been given by then, because Check
// pays it before SendMessagee starts this sequence.
Sequence TaskCurrect::WaitCall() {
    CheckCount();
    co_await Seconds(0.5f);
    house::Heroine().EnableParticle(2);
    co_await Seconds(0.5f);
    // A reward that opened the prize wheel comes first: the list waits until the wheel has gone, else it lay under
    // the wheel, whose close freed the house around the open list.
    for (const Ref<SpinnerControl>& wheel = SpinnerControl::instance; wheel && wheel->SpinnerPanel->ActiveSelf();)
        co_await NextFrame();
    UIManager& ui = house::Ui();
    // Read before the list opens, since this decides whether the game buttons have to come back
    // afterwards.
    const bool overGames = IsOpen(ui.MiniGamePanel);
    ui.EDToDoList(true);
    if (!overGames) co_return;
    // Back from a game, the list takes the place of the game buttons while it is open, and gives it back.
    while (!IsOpen(ui.TaskToDo)) co_await NextFrame();
    // If the game buttons were closed while the list was opening, there is nothing to swap or give
    // back.
    if (!IsOpen(ui.MiniGamePanel)) co_return;
    ui.MiniGamePanel->SetActive(false);
    while (IsOpen(ui.TaskToDo)) co_await NextFrame();
    if (clicked) co_return;  // A row has taken the child elsewhere.
    while (ui.TaskToDo->ActiveSelf()) co_await NextFrame();
    co_await Seconds(0.2f);
    // Something else may have claimed the house during the wait; the game buttons then stay
    // closed.
    if (house::IsFree()) ui.MiniGameED(true);
}

void TaskCurrect::AdListener(const std::string& WhatCollect) { Start(WaitSec(WhatCollect)); }

// Takes the kind by value because the sequence outlives the call that started it, and a reference
// could dangle across a wait.
Sequence TaskCurrect::WaitSec(std::string kind) {
    // Further taps are ignored until the launch in progress has ended. Each launch returns here
    // even when it gives up early, so the flag is cleared and the rows respond again.
    if (std::exchange(clicked, true)) co_return;
    if (kind == "catch" || kind == "dancing") {
        co_await LaunchPlayGround(kind == "catch" ? "CatchRoom" : "MusicRoom");
    } else if (kind == "makeup") {
        co_await LaunchMakeUp();
    } else if (kind == "wardrobeall") {
        co_await LaunchWardrobe();
    } else {
        co_await LaunchMiniGame(kind);
    }
    clicked = false;
}

Sequence TaskCurrect::LaunchPlayGround(std::string room) {
    if (Scenes::IsLoaded(scene::kPlayGround)) co_return;
    co_await LeaveListFor(RoomId::Living);
    house::Rooms().GoToPlayGround(true);
    // Asks again each frame until the playground accepts the room, as it may still be loading.
    while (!ActivityLink::Get().GoToPlayRoom(room)) {
        // A playground that is neither coming nor there has been left already: the rows must not stay dead.
        if (!Scenes::IsLoading(scene::kPlayGround) && !Scenes::IsLoaded(scene::kPlayGround)) co_return;
        co_await NextFrame();
    }
}

Sequence TaskCurrect::LaunchMakeUp() {
    if (Scenes::IsLoaded(scene::kMakeUp)) co_return;
    co_await LeaveListFor(RoomId::Living);
    house::Rooms().GoToMakeUp();
}

Sequence TaskCurrect::LaunchWardrobe() {
    co_await LeaveListFor(RoomId::Wardrobe);
    house::Rooms().GoToArrang(true);
}

Sequence TaskCurrect::LaunchMiniGame(std::string kind) {
    Saves().SetInt(key::kMiniGame, 1);
    house::Ui().EDToDoList(false);
    co_await RealSeconds(0.5f);
    // Finds the game by any of its kinds: "ring2" is in the second row, so the game is 1.
    const auto kinds =
        std::ranges::find_if(kMiniGameKinds, [&](const auto& row) { return std::ranges::count(row, kind) > 0; });
    if (kinds == kMiniGameKinds.end()) co_return;
    const auto game = kinds - kMiniGameKinds.begin();
    // The same index picks the scene here and the MiniCollection in MiniGameCheckTask after the
    // visit, so all three lists must keep one order.
    Ads::CurrectMiniGame = static_cast<int>(game);
    co_await RealSeconds(0.1f);
    house::Rooms().GoToMiniGame(std::string{scene::kMiniGames.at(game)});
}

}  // namespace nuvi
