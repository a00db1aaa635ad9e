#include "data/season.h"
  #  include "mainwin/ui/main_window.h"  // the window
