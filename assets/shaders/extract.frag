// Cuts a growing or shrinking disc out of a sprite.
// u_center: from (0, 0) at the sprite's bottom left to (1, 1).
// u_startRadius, u_endRadius: the disc's radius at the start and the end of the effect's time, in the same measure.
// u_algorithm: 0 keeps the disc; 1 keeps all but the disc; 2 keeps the disc, and a faint ghost of the rest.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_algorithm;
uniform vec2 u_center;
uniform float u_startRadius;
uniform float u_endRadius;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying float v_progress;

const float softness = 0.01;
const float ghost = 0.25;

void main() {
    float radius = mix(u_startRadius, u_endRadius, smoothstep(0.0, 1.0, v_progress));
    float inDisc = smoothstep(0.0, softness, radius - distance(v_local, u_center));
    float kept = u_algorithm == 1 ? 1.0 - inDisc : max(inDisc, u_algorithm == 2 ? ghost : 0.0);
    gl_FragColor = texture2D(u_texture, v_texCoord) * kept * v_color;
}
