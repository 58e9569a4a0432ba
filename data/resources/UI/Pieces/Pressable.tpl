// A button without a look: it shrinks under the finger and clicks.
Pressable
  +SoundButton clickSound=btn_sound_normal
  +PopBtn clickDownScale=0.94
