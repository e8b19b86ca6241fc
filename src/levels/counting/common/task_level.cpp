/*
 * Shuffles a copy of a table and steps through its first five rows; deal_tasks() must run before
 * task() is read.
 */
#include "levels/counting/common/task_level.h"

namespace tt {

void TaskLevel::deal_tasks(TaskTable table, FirstTask first) {
    tasks_.assign(table.begin(), table.end());
    random().shuffle(tasks_);
    if (first == FirstTask::top_row) tasks_.insert(tasks_.begin(), table.front());
}

bool TaskLevel::next_task() {
    if (task_number_ == tasks_in_level) return false;
    ++task_number_;
    return true;
}

}  // namespace tt
