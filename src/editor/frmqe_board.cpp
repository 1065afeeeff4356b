#include "editor/frmqe.h"

void frmQE::connectBoardHandlers() {}
