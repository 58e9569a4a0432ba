// A picture that keeps its shape and lets the pointer through.
Icon
  +Image fit=Contain raycastTarget=false
