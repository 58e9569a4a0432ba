// Stands over everything while the next panel loads, and keeps the pointer from the panels below. As its own action it
// shows nothing: it covers and uncovers at once.
TransitionPanel : UI/Pieces/Panel
  +TransitionPanel
  Blocker anchor=stretch
    +Image color=#00000000
