#pragma once

#include <span>
#include <vector>

#include "levels/common/level_controller.h"

namespace tt {

// One sum. In a subtraction: the minuend, the subtrahend and the difference.
struct Task {
    int count_left;
    int count_right;
    int sum;
    int wrong = 0;  // a number to offer beside the right ones, where the level has a fixed one
};

using TaskTable = std::span<const Task>;

constexpr int tasks_in_level = 5;

// For a `static_assert` beside each table of additions.
constexpr bool adds_up(TaskTable table) {
    for (const Task& task : table) {
        if (task.count_left + task.count_right != task.sum) return false;
    }
    return table.size() >= tasks_in_level;
}

// A level of five tasks, drawn from its table so that no row is drawn twice.
class TaskLevel : public LevelController {
    OBJECT_TYPE(TaskLevel, LevelController);

    using LevelController::LevelController;

    // The number of the present task, from 1.
    int task_number() const { return task_number_; }
    const Task& task() const { return tasks_.at(task_number_ - 1); }

protected:
    enum class FirstTask {
        drawn,
        top_row,  // which may still be drawn for a later task
    };

    void deal_tasks(TaskTable table, FirstTask first);
    // False when the present task was the last; it then stays the present one.
    [[nodiscard]] bool next_task();

private:
    std::vector<Task> tasks_;
    int task_number_ = 1;
};

}  // namespace tt
