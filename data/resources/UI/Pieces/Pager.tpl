// Give Content pages of the pager's own size, then call PageView::Init.
Pager size=800,400
  +ScrollView horizontal=true vertical=false inertia=false wheelStep=0
  +PageView smooting=1.6 sensitivity=1.2
  +Mask
  Content anchor=stretch-left pivot=left
    +RowLayout align=Left
    +ContentFitter vertical=false
