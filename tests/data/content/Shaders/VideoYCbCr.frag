// Video frames arrive as Y', Cb, Cr bytes (BT.601, limited range) in the red, green and
// blue channels; this turns them into RGB, clamped, tinted by the vertex colour.
#version 110
uniform sampler2D frame;

void main() {
  vec3 ycc = texture2D(frame, gl_TexCoord[0].st).rgb;
  float y = 1.164 * (ycc.r - 16.0 / 255.0);
  float cb = ycc.g - 128.0 / 255.0;
  float cr = ycc.b - 128.0 / 255.0;
  vec3 rgb = vec3(y + 1.596 * cr, y - 0.392 * cb - 0.813 * cr, y + 2.017 * cb);
  gl_FragColor = vec4(clamp(rgb, 0.0, 1.0), 1.0) * gl_Color;
}
