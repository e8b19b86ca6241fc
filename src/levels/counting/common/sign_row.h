#pragma once

#include <vector>

#include "levels/counting/common/hanging_sign.h"
#include "levels/counting/common/number_figure.h"

namespace tt {

// Where each number of the sum stands on its sign.
Vec2 number_place(SumPlace place);

// The scenery of the sums whose numbers hide or wait below: three signs on a bough with the plus and the equals
// between them, the door and the two leaves, and the passage from one task to the next. Its depth is the decor's.
class SignRow : public Actor {
    OBJECT_TYPE(SignRow, Actor);

    explicit SignRow(const TypeName<HangingSign>& sign_name) : sign_name_(sign_name) {}
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    // Every number fades out. Then those that go are destroyed and the signs swing, and once they are at rest
    // `refill` shows the new task's numbers.
    void change_task(const std::vector<Ref<NumberFigure>>& going, const std::vector<Ref<NumberFigure>>& staying,
                     Callback refill);

private:
    void swing();
    void come_to_rest();

    const TypeName<HangingSign>& sign_name_;
    std::vector<Ref<NumberFigure>> going_;
    Callback refill_;
    Ref<HangingSign> first_sign_;
    bool swinging_ = false;
};

}  // namespace tt
