#ifndef KGE_TESTS_COUNTING_TEXTURE_H
#define KGE_TESTS_COUNTING_TEXTURE_H

#include <string>
#include <vector>

#include "Texture.h"

// A texture without a picture that writes "<name> reload" and "<name> unload" to a list.
class CountingTexture : public Texture {
 public:
  CountingTexture(const std::string& name, std::vector<std::string>* calls) : name_(name), calls_(calls) {}
  void loadDeferred() override {}
  void bind() override {}
  void reload() override { calls_->push_back(name_ + " reload"); }
  void unload() override { calls_->push_back(name_ + " unload"); }

 private:
  std::string name_;
  std::vector<std::string>* calls_;  // not owned
};

#endif
