#include "levels/counting/common/task_level.h"

namespace tt {

void TaskLevel::deal_tasks(task_table table, FirstTask first) {
    tasks_.assign(table.begin(), table.end());
    random().shuffle(tasks_);
    if (first == FirstTask::top_row) tasks_.insert(tasks_.begin(), table.front());
}

bool TaskLevel::next_task() {
    if (lvl_ == tasks_in_level) return false;
    ++lvl_;
    return true;
}

}  // namespace tt
