#ifndef KGE_WIDGETS_CHECK_BOX_LISTENER_H
#define KGE_WIDGETS_CHECK_BOX_LISTENER_H

namespace kge {

class CheckBoxListener {
 public:
  virtual ~CheckBoxListener() = default;
  // On the press that toggled the box; checked is the new state.
  virtual void onCheckBox(int checkBoxId, bool checked) = 0;
};

}  // namespace kge

#endif
