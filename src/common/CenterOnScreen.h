#pragma once

class QWidget;

// Places a window centred horizontally and at a third of the free height on its screen's
// available area: left = (screen width - window width) / 2, top = (screen height - window
// height) / 3. A window larger than the screen keeps its title bar on the screen.
void CenterOnScreen(QWidget *window);
