#ifndef KGE_WIDGETS_ENABLER_DECORATOR_H
#define KGE_WIDGETS_ENABLER_DECORATOR_H

// A second base of the text labels: one flag their owners may keep with them.
class EnablerDecorator {
 public:
  virtual ~EnablerDecorator() = default;
  bool isDecoratorEnabled() const { return decoratorEnabled_; }
  void setDecoratorEnabled(bool enabled) { decoratorEnabled_ = enabled; }

 protected:
  bool decoratorEnabled_ = true;
};

#endif
