#include "screens/social/chat/chat_ui.h"
